#pragma once

// A kill in the middle of a save, at an exact step: the rename seam of the save ends the
// process at one of its renames. Run the save in a forked child; the parent then finds
// what a kill at that moment leaves on disk.

#include "export/savestaging.h"

#include <memory>

#include <unistd.h>

namespace Testing {

// Ends the process at rename number `killAt` (counted from 0); the others rename for real.
inline SaveStaging::Rename killingRename(int killAt)
{
    auto calls = std::make_shared<int>(0);
    return [killAt, calls](const QString &from, const QString &to) {
        if ((*calls)++ == killAt)
            _exit(0);
        return SaveStaging::replaceFile(from, to);
    };
}

} // namespace Testing
