/*
 * Carries a cup round with its blocks and the constants its Type is compared with. Type is a plain
 * int, so it can also hold a value that none of the constants names.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace Qorvalynx::API::Model {

struct Block;

// One round of a cup tree.
struct Round : IQorvalynxModel
{
    int Order = 0;
    QString Description;
    // No value means that no list was set, which differs from a list with no blocks.
    std::optional<QList<std::shared_ptr<Model::Block>>> Blocks;
    int Type = 0;
    int Id = 0;

    // Kinds of round.
    static constexpr int NO_TYPE = 0;
    // The values double with each step away from the final, from 1 up to 16.
    static constexpr int FINALE = 1;
    static constexpr int SEMIFINAL = 2;
    static constexpr int QUARTERFINAL = 4;
    static constexpr int FINAL_SIXTEEN = 8;
    static constexpr int FINAL_THIRTYTWO = 16;
    // Numbered rounds are 100 plus their number, and the Q_ROUND values 200 plus theirs.
    static constexpr int ROUND_1 = 101;
    static constexpr int ROUND_2 = 102;
    static constexpr int ROUND_3 = 103;
    static constexpr int ROUND_4 = 104;
    static constexpr int ROUND_5 = 105;
    static constexpr int ROUND_6 = 106;
    static constexpr int ROUND_7 = 107;
    static constexpr int ROUND_8 = 108;
    static constexpr int ROUND_9 = 109;
    static constexpr int ROUND_10 = 110;
    static constexpr int Q_ROUND_1 = 201;
    static constexpr int Q_ROUND_2 = 202;
    static constexpr int Q_ROUND_3 = 203;
    static constexpr int Q_ROUND_4 = 204;
    static constexpr int Q_ROUND_5 = 205;
    static constexpr int Q_ROUND_6 = 206;

    QORV_JSON_RECORD(Round);
};

} // namespace Qorvalynx::API::Model
