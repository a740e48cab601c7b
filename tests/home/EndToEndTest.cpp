// The game program itself, headless, driven by scripts.
#include "home/HomeWorld.h"
#include "support/CommandOutcome.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>

namespace korvel {
namespace {

// Runs korvel23 headless in `folder` (its screenshots land there) with a fresh persistent folder.
CommandOutcome RunGame(const std::filesystem::path& folder, const std::string& script, const std::string& server)
{
    const auto program = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23";
    // The shell enters `folder` before the game starts, so any relative path later in the command
    // would resolve there. Single quotes keep spaces in paths intact, though a path that itself
    // contains a single quote would end the quoting early. Discarding stderr leaves only the
    // script's answers to compare, and the fixed seed keeps runs repeatable.
    const std::string command = "cd '" + folder.string() + "' && '" + program.string() + "' --headless --script '" + script
        + "' --data-dir '" + (folder / "data").string() + "' --package-dir '" + HomePackage().string() + "' --content-server "
        + server + " --face-server none --random-seed 23 --log '" + (folder / "game.log").string() + "' 2>/dev/null";
    return RunCommand(command);
}

std::string ReadFile(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string rather than an error, so a missing log
    // shows up as a failed search in the caller.
    std::ifstream in(file);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(EndToEndTest, ANewPlayerNamesTheClubAndReachesTheMainMenu)
{
    TempFolder folder;
    const auto script = std::filesystem::path(KORVEL_SOURCE_DIR) / "tests/scripts/first_start.txt";
    const CommandOutcome run = RunGame(folder.Path(), script.string(), HomeContentServer().BaseUrl());
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    // The whole output is compared, so one extra or missing line fails the test. In a tap answer
    // the left side is the path asked for and the right side is the node that took the tap:
    // `TopMenu/RightButton` is answered by its child `Button`. The sell button leads to
    // WarningPanel because a new club has no duplicates to sell.
    EXPECT_EQ(run.Output,
              "view MainMenuView\n"
              "panel ChangeClubNamePanel\n"
              "tap ChangeClubNamePanel/_confirmButton -> ChangeClubNamePanel/_confirmButton\n"
              "view MainMenuView\n"
              "TopMenu/CoinsText = \"50,000 <sprite=0>\"\n"
              "MainMenuView/_collectionsText = \"0%\"\n"
              "tap MainMenuView/_sellPlayersButton -> MainMenuView/_sellPlayersButton\n"
              "tap WarningPanel/_closeButton -> WarningPanel/_closeButton\n"
              "tap TopMenu/RightButton -> TopMenu/RightButton/Button\n"
              "view MainMenuView\n"
              "panel SettingsPanel\n"
              "tap SettingsPanel/_musicButton -> SettingsPanel/_musicButton\n"
              "tap SettingsPanel/_closeButton -> SettingsPanel/_closeButton\n"
              "view MainMenuView\n");
    // `file_size` throws when a screenshot is missing, which also fails the test. The size limit
    // only rules out an empty or tiny file; it does not look at the picture.
    for (const char* shot : { "01_loading.png", "02_name_your_club.png", "04_main_menu.png", "06_settings.png" })
        EXPECT_GT(std::filesystem::file_size(folder.Path() / shot), 10000u) << shot;
    const std::string log = ReadFile(folder.Path() / "game.log");
    EXPECT_NE(log.find("Data retrieved from: getTime.php"), std::string::npos) << "it asked the content server";
    EXPECT_NE(log.find("DatabaseManager: Database loading done!"), std::string::npos);
}

TEST(EndToEndTest, ExitCodesTellAFailedCheckFromAMalformedScript)
{
    // A null Output means that only the exit code is compared.
    struct Case {
        const char* Script;
        int ExitCode;
        const char* Output;
    };
    // Successful `waitfor` and `expect` lines print nothing, hence the empty output of the first
    // case. A failed check exits with 1 and names its script line, counted from 1; an unknown
    // command exits with 2.
    const std::vector<Case> cases {
        { "waitfor MainMenuView 60\nexpect TopMenu/ClubName korvel fc\nquit\n", 0, "" },
        { "waitfor MainMenuView 60\nexpect TopMenu/ClubName SOMEONE ELSE\n", 1,
          "failed line 2: expect TopMenu/ClubName: \"korvel fc\" is not \"SOMEONE ELSE\"\n" },
        { "waitfor NoSuchView 1\n", 1, "failed line 1: waitfor NoSuchView: not shown within 1.000000 s\n" },
        { "jump MainMenuView\n", 2, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        TempFolder folder;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game opens it.
        std::ofstream(folder.Path() / "script.txt") << c.Script;
        const CommandOutcome run = RunGame(folder.Path(), (folder.Path() / "script.txt").string(), "none");
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Output;
        if (c.Output) {
            EXPECT_EQ(run.Output, c.Output);
        }
    }
}

// The game's options for a run driven through pipes, in a fresh folder.
std::vector<std::string> DrivenGame(const std::filesystem::path& folder, const std::string& server)
{
    // These are separate arguments, not a shell command, so the paths carry no quotes here, unlike
    // in RunGame.
    return { "--data-dir",
             (folder / "data").string(),
             "--package-dir",
             HomePackage().string(),
             "--content-server",
             server,
             "--face-server",
             "none",
             "--random-seed",
             "23",
             "--log",
             (folder / "game.log").string() };
}

// As the two-player test drives two games: each answer is read before the next line is sent,
// and closing the input ends the game as quit does.
TEST(EndToEndTest, ADriverReadsEachAnswerBeforeItSendsTheNextLine)
{
    // Declared before the game, so it is destroyed after it and outlives the process object that
    // works in it.
    TempFolder folder;
    GameProcess game(DrivenGame(folder.Path(), HomeContentServer().BaseUrl()));
    ASSERT_TRUE(game.Send("waitfor ChangeClubNamePanel 60"));
    ASSERT_TRUE(game.Send("view"));
    // `waitfor` gives no answer when it succeeds, so the first line to read belongs to `view`.
    // That command answers with one line for the view and one for the open panel, and both must be
    // read before the next answer can be matched.
    EXPECT_EQ(game.ReadLine(), "view MainMenuView");
    EXPECT_EQ(game.ReadLine(), "panel ChangeClubNamePanel");

    // What comes next depends on what the game said.
    ASSERT_TRUE(game.Send("type ChangeClubNamePanel/_nameInput Pipe Rovers"));
    ASSERT_TRUE(game.Send("tap ChangeClubNamePanel/_confirmButton"));
    // `type` is silent too, so this line already answers the tap. The name typed as "Pipe Rovers"
    // is shown in capitals afterwards.
    EXPECT_EQ(game.ReadLine(), "tap ChangeClubNamePanel/_confirmButton -> ChangeClubNamePanel/_confirmButton");
    ASSERT_TRUE(game.Send("wait 0.5"));
    ASSERT_TRUE(game.Send("text TopMenu/ClubName"));
    EXPECT_EQ(game.ReadLine(), "TopMenu/ClubName = \"PIPE ROVERS\"");

    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
    // Nothing may be left over once the game has ended: every line it printed was read above.
    EXPECT_EQ(game.ReadLine(1.0), std::nullopt);
}

TEST(EndToEndTest, ADrivenGameEndsAtAFailedCheckOrAMalformedLine)
{
    struct Case {
        const char* Line;
        const char* Answer;
        int ExitCode;
    };
    const Case cases[] = {
        { "expect TopMenu/ClubName SOMEONE ELSE", "failed line 2: expect TopMenu/ClubName: \"korvel fc\" is not \"SOMEONE ELSE\"",
          1 },
        { "jump MainMenuView", "malformed script: line 2: unknown command \"jump\"", 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        TempFolder folder;
        GameProcess game(DrivenGame(folder.Path(), "none"));
        ASSERT_TRUE(game.Send("waitfor MainMenuView 60"));
        ASSERT_TRUE(game.Send(c.Line));
        EXPECT_EQ(game.ReadLine(), c.Answer);
        // CloseInput is not called before this wait, so the bad line alone must end the game. An
        // ending through closed input would give 0 instead.
        EXPECT_EQ(game.Wait(), c.ExitCode) << "the input is still open";
    }
}

TEST(EndToEndTest, AMalformedCommandLineIsRefused)
{
    const auto program = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23";
    // The arguments are added without quotes so that the shell splits an option from its value.
    // The last entry is an option whose value is absent.
    for (const char* arguments :
         { "--size 0x960", "--content-server ftp://127.0.0.1/", "--rooms-server nowhere", "--jump", "--script" }) {
        const std::string command = "'" + program.string() + "' --headless " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // `std::system` returns a wait status, not the exit code. WEXITSTATUS has a meaning only
        // after WIFEXITED holds, so the order of the two tests matters.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments;
    }
}

// Two games on one folder would each sell from the balance they hold in memory; the second
// says the game is running and ends before it reads anything.
TEST(EndToEndTest, ASecondGameOnTheSameFolderSaysTheGameIsRunningAndEnds)
{
    TempFolder folder;
    GameProcess first(DrivenGame(folder.Path(), "none"));
    // Waiting for the menu makes sure the first game is fully up on the folder before the second
    // one starts.
    ASSERT_TRUE(first.Send("waitfor MainMenuView 60"));
    ASSERT_TRUE(first.Send("view"));
    ASSERT_EQ(first.ReadLine(), "view MainMenuView");
    ASSERT_EQ(first.ReadLine(), "panel ChangeClubNamePanel");

    const auto program = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23";
    // `--script -` takes the script from the pipe. Had the second game run, its answer to `view`
    // would be part of the output and break the exact comparison below. Here stderr is merged in,
    // so the message is caught on either stream.
    const std::string command = "echo view | '" + program.string() + "' --headless --script - --data-dir '"
        + (folder.Path() / "data").string() + "' --package-dir '" + HomePackage().string()
        + "' --content-server none --face-server none 2>&1";
    const CommandOutcome second = RunCommand(command);
    // Exit code 3 keeps this refusal apart from a failed check (1) and from malformed input (2).
    EXPECT_EQ(second.ExitCode, 3);
    EXPECT_EQ(second.Output,
              "korvel23: Korvel 23 is already running on the data folder " + (folder.Path() / "data").string() + "\n");

    ASSERT_TRUE(first.Send("view"));
    EXPECT_EQ(first.ReadLine(), "view MainMenuView") << "the first game was disturbed";
    EXPECT_EQ(first.ReadLine(), "panel ChangeClubNamePanel");
    first.CloseInput();
    EXPECT_EQ(first.Wait(), 0);
}

}
}
