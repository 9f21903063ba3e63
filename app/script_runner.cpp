#include "app/script_runner.h"

#include "economy/binding_card.h"
#include "platform/input.h"
#include "startup/loading.h"
#include "platform/log_text.h"
#include "platform/scene.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// The whole word must be a number: "3x" stops before the end and an overflowing value sets ec, so
// both fail. A minus sign is accepted, so the range is left to the caller.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

bool ScriptRunner::Load(const std::string& path, std::string& error) {
    // A folder would read as an empty script and a pipe would wait for a writer: only a plain file is a script.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "the script '" + PrintableForLog(path) + "' is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "the script '" + PrintableForLog(path) + "' cannot be read";
        return false;
    }
    std::string text;
    text.resize(kMaxScriptBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "the script '" + PrintableForLog(path) + "' is larger than 4 MiB";
        return false;
    }
    return LoadText(text);
}

bool ScriptRunner::LoadText(const std::string& text) {
    lines_.clear();
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the skip, so blank and comment lines keep the reported number in step
        // with the text.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        // Step relies on this skip: it reads w[0] without checking that there is a word.
        if (Words(line).empty()) continue;
        lines_.push_back({number, line});
    }
    next_ = 0;
    return true;
}

ScriptRunner::Status ScriptRunner::Fail(const Line& line, const std::string& why) {
    // The line may hold any bytes; the message shows them escaped.
    error_ = "script line " + std::to_string(line.number) + ": " + PrintableForLog(why) + " (" + PrintableForLog(line.text) + ")";
    return Status::Failed;
}

ScriptRunner::Status ScriptRunner::Step(PlayDriver& driver) {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return Status::Running;
    }
    const bool dialog = driver.DialogWaiting();
    // While the game beneath waits for the loading screen to end, a press on the loading screen's own
    // controls, a wait and the end of the script go ahead.
    std::vector<std::string> w = next_ < lines_.size() ? Words(lines_[next_].text) : std::vector<std::string>{};
    const bool underLoading = Loading::Shows() && !driver.Gesturing();
    const bool loadingPress = underLoading && w.size() == 2 && w[0] == "press" && PlayDriver::LoadingControlShown(w[1]);
    const bool loadingStep = underLoading && (w.empty() || w[0] == "wait");
    if (!driver.Idle() && !dialog && !loadingPress && !loadingStep) return Status::Running;
    if (next_ >= lines_.size()) return Status::Done;

    const Line& line = lines_[next_++];
    const std::string& cmd = w[0];
    int a = 0, b = 0;
    if (cmd == "wait") {
        if (w.size() != 2 || !ParseInt(w[1], a) || a < 0) return Fail(line, "wait needs a frame count");
        waitFrames_ = a;
        return Status::Running;
    }
    if (cmd == "type") {
        // The rest of the line, as typed on a keyboard into the field that has it.
        const std::size_t start = line.text.find_first_not_of(" \t", line.text.find("type") + 4);
        if (start == std::string::npos) return Fail(line, "type needs the text to type");
        eng::Input::AddTypedText(line.text.substr(start));
        return Status::Running;
    }
    if (loadingPress) {
        std::string why;
        if (!driver.PressControl(w[1], why)) return Fail(line, why);
        return Status::Running;
    }
    if (cmd == "show-form") {
        BindingCard* form = eng::Scene::Current().FindFirstIncludingInactive<BindingCard>();
        if (!form) return Fail(line, "the scene has no payout-account form");
        if (DoubleReward* view = form->doubleReward.get()) view->gameObject()->SetActive(false);
        form->gameObject()->SetActive(true);
        return Status::Running;
    }
    PlaySnapshot s = TakeSnapshot();
    if (!s.playing) return Fail(line, "no game is running");
    // While a dialog waits only its buttons, or the back key, can be pressed.
    // "hover NAME" rests the finger on a control (a slot and a cell make it the piece's hover).
    const bool hoverControl = cmd == "hover" && w.size() == 2;
    const bool dialogStep = cmd == "press" || cmd == "back" || hoverControl;
    if (!dialogStep && dialog) return Fail(line, "a dialog is open");
    if (!dialogStep && s.gameOver) return Fail(line, "the game is over");
    std::string why;
    bool ok = false;
    if (hoverControl) {
        ok = driver.PressControl(w[1], why, PlayDriver::Release::No);
    } else if (cmd == "place" || cmd == "hover") {
        if (w.size() != 3 || !ParseInt(w[1], a) || !ParseInt(w[2], b) || a < 0 || a > 3)
            return Fail(line, cmd + " needs a slot 0..3 and a cell");
        const PlayDriver::Release release = cmd == "place" ? PlayDriver::Release::Yes : PlayDriver::Release::No;
        // A drag the model can name is played as its move; one that puts the pivot off the board is a miss
        // the model has no move for, and is dragged as written.
        const std::optional<rules::move::Place> move = driver.MoveOf(a, b);
        ok = move ? driver.Play(*move, why, release) : driver.Place(a, b, why, release);
    } else if (cmd == "hold") {
        if (w.size() != 2 || !ParseInt(w[1], a) || a < 0 || a > 2) return Fail(line, "hold needs a slot 0..2");
        ok = driver.Hold(a, why);
    } else if (cmd == "tap") {
        if (w.size() != 2 || !ParseInt(w[1], a) || a < 0 || a > 3) return Fail(line, "tap needs a slot 0..3");
        ok = driver.Tap(a, why);
    } else if (cmd == "back") {
        if (w.size() != 1) return Fail(line, "back takes nothing after it");
        driver.PressBack();
        ok = true;
    } else if (cmd == "press") {
        if (w.size() == 3 && w[1] == "cell") {
            if (!ParseInt(w[2], a)) return Fail(line, "press cell needs a cell index");
            ok = driver.PressCell(a, why);
        } else if (w.size() == 2) {
            ok = driver.PressControl(w[1], why);
        } else {
            return Fail(line, "press needs a control name");
        }
    } else {
        return Fail(line, "unknown command '" + cmd + "'");
    }
    if (!ok) return Fail(line, why);
    return Status::Running;
}
