-- 20 % score posts from seeded players, 80 % list reads (country, race and world lists).
local players = tonumber(os.getenv("SCORES_PLAYERS") or "100000")
local countries = {"FR", "DE", "US", "GB", "JP", "VN", "BR", "IN", "ES", "IT",
                   "RU", "CN", "KR", "MX", "CA", "AU", "NL", "SE", "PL", "TR"}
local form = { ["Content-Type"] = "application/x-www-form-urlencoded" }
-- SCORES_RATE (requests per second, over all threads) paces the load instead of sending as fast
-- as the answers come: latency then reads as at that rate, not at the server's limit.
local rate = tonumber(os.getenv("SCORES_RATE") or "0")
local threads = tonumber(os.getenv("SCORES_THREADS") or "4")
local ffi = require("ffi")
ffi.cdef[[
typedef struct { long tv_sec; long tv_nsec; } bench_timespec;
int clock_gettime(int clock, bench_timespec* out);
]]
local now_spec = ffi.new("bench_timespec")
local function now_ms()
  ffi.C.clock_gettime(1, now_spec)  -- CLOCK_MONOTONIC
  return tonumber(now_spec.tv_sec) * 1000 + tonumber(now_spec.tv_nsec) / 1e6
end
local next_ms = nil

function setup(thread)
  thread:set("seed", math.random(1, 1000000))
end

function init(args)
  math.randomseed(seed)
end

-- Each thread hands out send times one interval apart; a thread that fell behind catches up by
-- sending at once, forgetting slots more than a few milliseconds old.
-- Without a rate no delay() is defined, so wrk sends each request as the last answer comes.
if rate > 0 then
  function delay()
    local interval = 1000 * threads / rate
    local t = now_ms()
    if next_ms == nil or next_ms < t - 5 then
      next_ms = t
    end
    local slot = next_ms
    next_ms = next_ms + interval
    return math.max(0, slot - t)
  end
end

function request()
  local roll = math.random(100)
  if roll <= 20 then
    local n = math.random(0, players - 1)
    local body = "table=useKorlap&idUser=player-" .. n .. "&name=Player" .. n ..
      "&avatar=Null&score=" .. math.random(0, 120000) .. "&country=" .. countries[n % 20 + 1] ..
      "&win=" .. math.random(0, 1) .. "&lose=0&fail=0"
    return wrk.format("POST", "/PostScoreZQ.php", form, body)
  elseif roll <= 70 then
    local body = "table=useKorlap&limit=30&country=" .. countries[math.random(#countries)]
    return wrk.format("POST", "/GetScoreCountryZQ.php", form, body)
  elseif roll <= 85 then
    return wrk.format("POST", "/GetDataMultiplayerZQ.php", form, "table=useKorlap&limit=30")
  else
    return wrk.format("POST", "/GetScoreZQ.php", form, "table=useKorlap&limit=30")
  end
end

function done(summary, latency, requests)
  local failed = summary.errors.status + summary.errors.connect + summary.errors.read +
    summary.errors.write + summary.errors.timeout
  io.write(string.format("result requests_per_s=%.0f p50_ms=%.3f p99_ms=%.3f requests=%d errors=%d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
    latency:percentile(99) / 1000, summary.requests, failed))
end
