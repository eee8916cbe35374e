/*
 * One thread relays datagrams between clients and a target over loopback sockets. A client's
 * datagram arrives on the front socket, leaves through that client's own back socket, and the
 * reply returns the opposite way. Both directions pass through one queue: loss is decided on
 * entry, the delay is fixed there too, and sending happens once the time is due. The links, queue
 * and random generator belong to the thread while it runs; other threads steer it only through the
 * atomic members.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

/// A UDP forwarder on loopback standing for a slow, lossy link: every datagram waits `delay`
/// seconds in each direction and a share `loss` of them is dropped. Clients send to port();
/// each gets its own socket towards the target, so the target sees one address per client.
/// Delay and loss may change while it runs.
class UdpForwarder {
public:
    std::atomic<double> delay{0};
    std::atomic<double> loss{0};

    // The front socket is bound and its port read before the thread starts, so port() is valid as
    // soon as construction ends and never changes.
    explicit UdpForwarder(std::uint16_t targetPort, std::uint32_t seed = 1) : random_(seed) {
        target_ = Loopback(targetPort);
        front_ = Bound();
        sockaddr_in self{};
        socklen_t length = sizeof self;
        getsockname(front_, reinterpret_cast<sockaddr*>(&self), &length);
        port_ = ntohs(self.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    // The thread sees the flag after at most about one poll timeout. It must be joined before the
    // sockets are closed, because Run still uses them until then. Packets still waiting in the
    // queue are discarded.
    ~UdpForwarder() {
        stop_ = true;
        thread_.join();
        for (auto& [key, link] : links_)
            close(link.back);
        close(front_);
    }
    UdpForwarder(const UdpForwarder&) = delete;
    UdpForwarder& operator=(const UdpForwarder&) = delete;

    std::uint16_t port() const { return port_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Packet {
        Clock::time_point due;
        int socket;
        sockaddr_in to;
        std::vector<char> bytes;
    };
    struct Link {
        // -1 marks an entry the map has just created, which tells Run to open a socket for this
        // client.
        int back = -1;
        sockaddr_in client{};
    };

    static sockaddr_in Loopback(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static int Bound() {
        const int s = socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in any = Loopback(0);
        if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
            throw std::runtime_error("forwarder: no UDP socket on loopback");
        return s;
    }
    // The port fills the low 16 bits and the address sits above it, so two clients share a key
    // only if both parts match. Byte order does not matter, as the key is only compared.
    static std::uint64_t Key(const sockaddr_in& a) {
        return (std::uint64_t(a.sin_addr.s_addr) << 16) | a.sin_port;
    }

    // The draw lies in [0, 1), so a loss of 0 drops nothing and 0.25 drops about one in four. The
    // bytes are copied because Run reuses its buffer for the next datagram.
    void Queue(int socket, const sockaddr_in& to, const char* data, std::size_t size) {
        if (std::uniform_real_distribution<double>(0, 1)(random_) < loss.load())
            return;
        const auto wait = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(delay.load()));
        queue_.push_back({Clock::now() + wait, socket, to, std::vector<char>(data, data + size)});
    }

    void Run() {
        // Larger than the biggest UDP payload over IPv4, so no datagram is cut short.
        char buffer[65536];
        while (!stop_) {
            // Rebuilt on each pass since clients may have been added; a link made below is polled
            // from the next pass on.
            std::vector<pollfd> fds{{front_, POLLIN, 0}};
            for (auto& [key, link] : links_)
                fds.push_back({link.back, POLLIN, 0});
            // The 1 ms timeout keeps due packets and the stop flag from waiting on new traffic.
            poll(fds.data(), fds.size(), 1);
            for (const pollfd& fd : fds) {
                if (!(fd.revents & POLLIN))
                    continue;
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const auto got = recvfrom(fd.fd, buffer, sizeof buffer, 0,
                                          reinterpret_cast<sockaddr*>(&from), &length);
                if (got < 0)
                    continue;
                if (fd.fd == front_) {
                    Link& link = links_[Key(from)];
                    if (link.back < 0) {
                        link.back = Bound();
                        link.client = from;
                    }
                    Queue(link.back, target_, buffer, std::size_t(got));
                } else {
                    // Replies leave through the front socket, so the client sees them come from
                    // the address it sent to.
                    for (auto& [key, link] : links_)
                        if (link.back == fd.fd)
                            Queue(front_, link.client, buffer, std::size_t(got));
                }
            }
            // Packets keep their order: each waits the same delay.
            const auto now = Clock::now();
            // Only the front is tested. If the delay drops from 0.2 to 0.05 s, a packet queued
            // just after an older one still waits for it to leave.
            while (!queue_.empty() && queue_.front().due <= now) {
                const Packet& p = queue_.front();
                sendto(p.socket, p.bytes.data(), p.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&p.to), sizeof p.to);
                queue_.pop_front();
            }
        }
    }

    std::mt19937 random_;
    sockaddr_in target_{};
    int front_ = -1;
    std::uint16_t port_ = 0;
    std::map<std::uint64_t, Link> links_;
    std::deque<Packet> queue_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
