#pragma once
// Replays a text file of gestures, one command a line ('#' starts a comment):
//   place S I    drag the piece of tray slot S (3 = the held piece) so that its topmost-then-leftmost
//                square lands on cell I, and release
//   hover S I    the same drag as place, but the finger stays down over cell I: the piece stays lifted
//                with its landing cells previewed (for pictures of a drag; end the run with --frames)
//   hover NAME   put the finger down on a named control (as press names them) and leave it there: the
//                control shows pressed and does nothing yet (for pictures of a pressed control)
//   hold S       drag tray slot S onto the hold slot
//   tap S        press and release on slot S
//   press NAME   press a named control (rotate, getgold, undo, hammer, settings, payout_card) or a dialog's
//                button (language, sound, shock, privacy, terms, close in the settings popup; restart,
//                continue, rate, submit, scoreclose, spin, nothanks, languageclose; the reward popup's
//                reward_ok, reward_ok_plain, reward_first_ok, reward_video; the payout-method view's payout_a,
//                payout_b, payout_change, payout_confirm, payout_close; the free-props popup's freegold_video,
//                freegold_close; wallet, withdraw, wallet_close; bind_account, bind_confirm_account,
//                bind_confirm, bind_back; the video wait's video_cancel) or any button by its object name (BtnLanguageJapan);
//                `press cell I` taps board cell I. The loading screen's tickbox, and agree and refuse of its
//                consent question, are pressed as soon as they show
//   type TEXT    type the rest of the line into the input field that has the keyboard
//   back         the device's back action (Escape on the desktop): closes the topmost popup as its close
//                button does
//   show-form    show the payout-account form straight away, in any country, as the payout-method view
//                does after a pick in "Germany" or "France" (for pictures of its words in every language)
//   wait F       let F frames pass (also while the loading screen is up)
// Place and hold aim by the piece's shape as it shows (a piece turned in the tray lands turned) and, in
// rotation mode, hold the press long enough to count as a drag rather than a turning tap.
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
