/*
 * Checks the wording of counts, and a log file that keeps each line while the terminal shows a
 * selection. Lines can be held until a LogFile exists, which then takes them over; once it is
 * gone, lines go to the terminal again. Each case captures standard error and compares it, and the
 * file if there is one, with the full expected text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/LogFile.h"
#include "engine/files/TemporaryFolder.h"

namespace engine {
namespace {

TEST(LogTest, ACountAgreesWithItsNoun) {
    EXPECT_EQ(counted(0, "level"), "0 levels");
    EXPECT_EQ(counted(1, "level"), "1 level");
    EXPECT_EQ(counted(2, "level"), "2 levels");
    EXPECT_EQ(counted(1, "try", "tries"), "1 try");
    EXPECT_EQ(counted(60, "try", "tries"), "60 tries");
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(LogFileTest, KeepsEveryLineAndShowsTheWarningsOrAllThatIsAsked) {
    const TemporaryFolder folder;
    // On Linux /proc/version is a file and not a folder, so no path below it can be created.
    const std::filesystem::path unwritable = "/proc/version/game.log";
    struct Case {
        std::filesystem::path file;
        bool showsEveryLine;
        std::string shown;
    };
    for (const auto& [file, showsEveryLine, shown] : {
             Case{folder.path() / "state/quiet.log", false, "held warning\nwarning\n"},
             Case{folder.path() / "verbose.log", true, "held warning\nheld\ndebug\nwarning\n"},
             Case{unwritable, false,
                  "held warning\nheld\ncannot keep the log in " + unwritable.string() +
                      ": Not a directory; it comes here whole\ndebug\nwarning\n"},
         }) {
        SCOPED_TRACE(file);
        testing::internal::CaptureStderr();
        LogFile::holdLines();
        logLine("held");
        // A warning reaches the terminal at once even while lines are held, so it comes before
        // "held" there. The file keeps the order in which the lines were logged.
        logWarning("held warning");
        {
            // The log lives only for this block, so "after" goes to the terminal and not to the
            // file.
            const LogFile log(file, showsEveryLine);
            logLine("debug");
            logWarning("warning");
        }
        logLine("after");
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(terminal, shown + "after\n");
        if (file != unwritable) {
            EXPECT_EQ(contentsOf(file), "held\nheld warning\ndebug\nwarning\n");
        }
    }
}

}  // namespace
}  // namespace engine
