/*
 * Keeps a first-in, first-out line of pop-ups and learns from the open one's own isOpen callback
 * when the next may go.
 */
#include "screens/MenuPopupQueue.h"

namespace screens {

void MenuPopupQueue::Push(Popup popup) {
    waiting_.push_back(std::move(popup));
    Pump();
}

bool MenuPopupQueue::Busy() const { return current_.isOpen && current_.isOpen(); }

void MenuPopupQueue::Pump() {
    if (Busy()) return;
    current_ = {};
    while (!waiting_.empty()) {
        Popup next = std::move(waiting_.front());
        waiting_.pop_front();
        // A pop-up has to accept and then really be open to hold the place; otherwise it is
        // dropped and the loop tries the next one in the same call.
        if (next.open && next.open() && next.isOpen && next.isOpen()) {
            current_ = std::move(next);
            return;
        }
    }
}

std::string MenuPopupQueue::Current() const { return Busy() ? current_.name : std::string(); }

std::vector<std::string> MenuPopupQueue::Waiting() const {
    std::vector<std::string> out;
    for (const Popup& p : waiting_) out.push_back(p.name);
    return out;
}

}  // namespace screens
