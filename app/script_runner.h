#pragma once
// Replays a text file of gestures, one command a line ('#' starts a comment):
//   place S I    drag the piece of tray slot S (3 = the held piece) so that its topmost-then-leftmost
//                square lands on cell I, and release
//   hold S       drag tray slot S onto the hold slot
//   tap S        press and release on slot S
//   press NAME   press a named control (rotate, getgold, undo, hammer, language) or a dialog's button
//                (restart, continue, spin, nothanks; wallet, withdraw, wallet_close; bind_account,
//                bind_confirm_account, bind_confirm, bind_back); `press cell I` taps board cell I
//   type TEXT    type the rest of the line into the input field that has the keyboard
//   show-form    show the payout-account form straight away, in any country, as the payout-method view
//                does after a pick in "Germany" or "France" (for pictures of its words in every language)
//   wait F       let F frames pass
// Each command first waits until input is accepted again, or until an open dialog has shown for a moment
// (then only `press` can be carried out); after the last one the run waits until every follow-up has run.
// A line that cannot be carried out stops the run with its line number.
#include "app/play_driver.h"

#include <string>
#include <vector>

class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };

    // False (with the reason) when the file cannot be read or is too large to be a script.
    bool Load(const std::string& path, std::string& error);
    bool LoadText(const std::string& text);
    // Call once a frame before the driver is fed.
    Status Step(PlayDriver& driver);
    const std::string& error() const { return error_; }

private:
    struct Line {
        int number;
        std::string text;
    };
    Status Fail(const Line& line, const std::string& why);
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    int waitFrames_ = 0;
    std::string error_;
};
