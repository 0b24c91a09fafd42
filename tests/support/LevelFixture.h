#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Slot.h"
#include "support/ScratchFolder.h"

/// A level file, drawn in text. A row is one sign for each slot, such as "RRGR", or words between blanks, each a sign
/// or a create string, such as "R horNormal1 G".
///
///     R O G B Y P  the six colours     ?  random         .  empty tile    #  hole      *  colour bomb
///     1 to 5       rock by stage       N  nut            L  leaf          V  virus     A  animal
///     = -          thick, thin glass   ^ v < >  bars     x  lock
struct LevelFixture {
    using Rows = std::vector<std::string>;
    using Properties = std::map<std::string, std::string>;

    struct Object {
        Slot slot;
        Properties properties;
    };

    Rows board;
    Properties properties;
    Rows glass;
    Rows bars;
    Rows locks;
    /// By the name of their group.
    std::map<std::string, std::vector<Object>> objects;

    /// The objects of a conveyor that runs through the slots in order, and from the last back to the first.
    static std::vector<Object> conveyor(const std::vector<Slot>& slots);

    std::string toTmx() const;
    /// As the level of that number, in a data folder.
    void writeTo(const ScratchFolder& data, int number = 1) const;
};
