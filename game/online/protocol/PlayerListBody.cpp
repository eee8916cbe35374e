/*
 * Converts between player rows and text with one player per line. Write inserts names and pictures
 * as they are, so a ';' or line feed inside one would shift what Read finds. Rank is not written;
 * Read derives it from the line's position.
 */
#include "game/online/protocol/PlayerListBody.h"

#include "game/online/protocol/FieldText.h"
#include "game/online/protocol/ScoreProtocol.h"

namespace game::protocol {

std::string PlayerListBody::Write(const std::vector<PlayerRow>& rows) {
    if (rows.empty())
        return std::string(ScoreProtocol::answerEmpty);
    std::string body;
    for (const PlayerRow& row : rows) {
        if (!body.empty())
            body += '\n';
        body += row.name;
        body += ';';
        body += row.avatar;
        body += ';';
        body += std::to_string(row.score);
    }
    return body;
}

std::vector<PlayerRow> PlayerListBody::Read(std::string_view body) {
    std::vector<PlayerRow> rows;
    if (body == ScoreProtocol::answerEmpty)
        return rows;
    int rank = 0;
    for (std::string_view line : FieldText::Split(body, '\n')) {
        // Without this, a CRLF body would leave '\r' on a third and last field, and ParseInteger
        // would refuse the score.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++rank;
        if (line.empty())
            continue;
        const auto fields = FieldText::Split(line, ';');
        if (fields.size() < 3)
            continue;
        const auto score = FieldText::ParseInteger(fields[2]);
        if (!score)
            continue;
        rows.push_back({std::string(fields[0]), std::string(fields[1]), *score, rank});
    }
    return rows;
}

}  // namespace game::protocol
