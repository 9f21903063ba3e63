/*
 * Drives the game binary as a child process and judges what it leaves behind. A GameLaunch goes to
 * StartGame, which forks and executes; RunGame adds the wait and turns the ending into one number
 * that the helpers built on it compare with 0. Saved data is read back by launching the game again
 * to dump its store, and the resulting JSON passes through PlayedRecord to the consistency checks.
 * StoreBoard is the exception: it opens the database directly in the test's own process.
 */
#include "tests/support/game_process.h"

#include <filesystem>
#include <grp.h>
#include <sys/stat.h>

void GiveToPlayer(const std::string& from, const std::string& path) {
    chmod(from.c_str(), 0755);
    const std::optional<uid_t> user = PlayerUser();
    if (!user) return;
    // The user's number serves as the group's too, matching the setgid in StartGame. lchown
    // changes a symbolic link itself, not its target.
    if (lchown(path.c_str(), *user, *user) != 0) ADD_FAILURE() << "cannot give " << path << " to the player";
    std::error_code ec;
    // With the error code, a path that is a plain file yields an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
        if (lchown(entry.path().c_str(), *user, *user) != 0) ADD_FAILURE() << "cannot give " << entry.path() << " to the player";
}

GameLaunch Autoplay(const std::string& dataDir, int seed, std::optional<long long> frames) {
    GameLaunch launch;
    launch.args = {"--headless", "--autoplay", "--data-dir", dataDir, "--seed", std::to_string(seed)};
    // The loading screen's frames are added on top, so `frames` counts what comes after them.
    // Without a limit no state dump is requested either.
    if (frames)
        launch.args.insert(launch.args.end(), {"--frames", std::to_string(*frames + kLoadingScreenFrames), "--dump-state"});
    return launch;
}

pid_t StartGame(const GameLaunch& launch) {
    // These pointers borrow the strings in launch.args, and execv needs the closing null. The list
    // is built before the fork, leaving the child only to use it.
    std::vector<const char*> argv = {CORAL_BINARY};
    for (const std::string& a : launch.args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Not through stdio: its buffers hold this test's own output, which must not be written twice.
        const int out = open(launch.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Appending lets several launches share one log, whereas the output file starts empty each
        // time.
        const int log = open(launch.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // Each setup stage has its own exit status, 124 to 127, which RunGame passes on. _exit
        // skips the stdio flush that would write the test's copied buffers again.
        if (out < 0 || log < 0 || dup2(out, 1) < 0 || dup2(log, 2) < 0) _exit(126);
        // Groups go first and the user last, because after setuid the process no longer has the
        // right to change its groups. The files are already open by now, so the new user needs no
        // access to them.
        if (launch.user && (setgroups(0, nullptr) != 0 || setgid(*launch.user) != 0 || setuid(*launch.user) != 0)) _exit(124);
        if (launch.fileSizeCap) {
            // A full disk answers a write with an error; the cap would send a signal that ends the process.
            std::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are both set, so an unprivileged game cannot raise the cap
            // again. The limit and the ignored signal both survive execv.
            rlimit cap{*launch.fileSizeCap, *launch.fileSizeCap};
            if (setrlimit(RLIMIT_FSIZE, &cap) != 0) _exit(125);
        }
        for (const auto& [name, value] : launch.env) setenv(name.c_str(), value.c_str(), 1);
        for (const auto& [name, value] : launch.env) setenv(name.c_str(), value.c_str(), 1);
        execv(CORAL_BINARY, const_cast<char* const*>(argv.data()));
        // Reached only when execv fails, since on success it does not return.
        _exit(127);
    }
    return pid;
}

int RunGame(const GameLaunch& launch) {
    const pid_t pid = StartGame(launch);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    // A game killed by SIGKILL, signal 9, gives 137; a failed fork or wait has already given -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadText(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

std::optional<eng::Json> DumpPrefs(const std::string& dataDir) {
    const std::string output = dataDir + ".prefs.json";
    GameLaunch dump;
    dump.args = {"--headless", "--data-dir", dataDir, "--dump-prefs"};
    dump.outputFile = output;
    dump.logFile = dataDir + ".dump.log";  // beside the folder: suites run side by side never share it
    if (RunGame(dump) != 0) return std::nullopt;
    return eng::ParseJson(ReadText(output));
}

std::optional<DataMode> PlayedRecord(const eng::Json& prefs) {
    auto text = prefs.find("DataInGame");
    if (text == prefs.end()) return std::nullopt;
    DataInGame game;
    std::string error;
    // The steps short-circuit: text that does not parse is never loaded. A missing key returned
    // quietly above, but a save that is present and unreadable fails the test here.
    const bool read = text->is_string() && ParseDataInGame(text->get<std::string>(), game, error) && game.Load(&error);
    EXPECT_TRUE(read) << "the saved game does not load: " << error;
    const DataMode* mode = read ? game.FindDataMode(DataGameMode::TIME_10X10) : nullptr;
    EXPECT_TRUE(!read || mode) << "the saved game has no TIME_10X10 record";
    // Returned as a copy because `mode` is found through the local `game`, which ends with this
    // function.
    return mode ? std::optional<DataMode>(*mode) : std::nullopt;
}

void ExpectConsistentSavedGame(const eng::Json& prefs) {
    const std::optional<DataMode> mode = PlayedRecord(prefs);
    if (!mode) return;
    std::set<int> cells;
    for (int cell : mode->blocksModeIndex) {
        EXPECT_TRUE(cell >= 0 && cell < 100) << "cell " << cell;
        // insert reports false for a cell already in the set, which is how duplicates are caught.
        EXPECT_TRUE(cells.insert(cell).second) << "cell " << cell << " is filled twice";
    }
    // A placement reaches the store only with its clearing, so no stored board holds a complete line.
    for (int line = 0; line < 10; ++line) {
        bool row = true, column = true;
        for (int i = 0; i < 10; ++i) {
            row = row && cells.count(line * 10 + i);
            column = column && cells.count(i * 10 + line);
        }
        EXPECT_FALSE(row) << "row " << line << " is full";
        EXPECT_FALSE(column) << "column " << line << " is full";
    }
    for (int piece : mode->List_ChoosePieces) EXPECT_TRUE(piece == -1 || (piece >= 0 && piece <= 30)) << piece;
    EXPECT_GE(mode->bestScore, mode->currentScore);
    for (const DataPlacePiece& step : mode->dataPlacePieces) {
        for (int cell : step.blocksHideIndex) EXPECT_TRUE(cell >= 0 && cell < 100) << "undo cell " << cell;
    }
}

bool PlayThroughTutorial(const std::string& dataDir, const std::string& scriptFile) {
    if (FILE* f = std::fopen(scriptFile.c_str(), "wb")) {
        std::fputs("place 1 84\nwait 70\nplace 1 36\nwait 70\nplace 1 42\nwait 90\n", f);
        std::fclose(f);
    }
    GameLaunch run;
    // The script's waits add up to 230 frames, well within the 3000 allowed beyond the loading
    // screen.
    run.args = {"--headless", "--seed", "3", "--frames", std::to_string(kLoadingScreenFrames + 3000), "--data-dir", dataDir, "--script", scriptFile};
    return RunGame(run) == 0;
}

int StoreBoard(const std::string& dataDir, const std::vector<int>& filled, const std::array<int, 4>& tray) {
    auto store = eng::OpenSqlitePrefStore(dataDir + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
    if (!store) return -1;
    DataInGame game;
    std::string error;
    if (!ParseDataInGame(store->GetString("DataInGame", ""), game, error) || !game.Load(&error)) return -1;
    DataMode* mode = game.FindDataMode(DataGameMode::TIME_10X10);
    if (!mode) return -1;
    // Only the cells and the tray are replaced; the score and the record's other fields stay as
    // they were saved.
    mode->blocksModeIndex = filled;
    mode->List_ChoosePieces = tray;
    game.SaveDataMode(*mode);
    // A score of 0 is a valid result, so callers must test for -1 rather than for zero.
    return store->SetString("DataInGame", ToJson(game)) ? mode->currentScore : -1;
}

std::optional<eng::Json> PlayUntilScored(const std::string& dataDir, const std::string& outputFile) {
    // Giving a frame count makes Autoplay request the state dump that is parsed below.
    GameLaunch first = Autoplay(dataDir, 2, 1500);
    first.outputFile = outputFile;
    if (RunGame(first) != 0) return std::nullopt;
    auto played = eng::ParseJson(ReadText(outputFile));
    if (!played || !played->contains("score") || (*played)["score"].get<int>() <= 0) return std::nullopt;
    return played;
}

int Placements(const std::string& stateJson) {
    auto state = eng::ParseJson(stateJson);
    return state && state->contains("placements") ? (*state)["placements"].get<int>() : -1;
}
