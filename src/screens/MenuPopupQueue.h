#pragma once
// The menu's pop-ups that open by themselves (the daily reward, the sale offer, the hero shop
// after a try-out) wait in line: one is open at a time, the next opens once it is closed.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace screens {

class MenuPopupQueue {
public:
    struct Popup {
        std::string name;
        // Opens the pop-up; false when it declines (nothing to offer), and the next one goes.
        std::function<bool()> open;
        std::function<bool()> isOpen;
    };

    // Queues a pop-up and opens it at once when nothing of the queue is open.
    void Push(Popup popup);
    // Opens the next pop-up once the open one has closed; the menu calls it every frame.
    void Pump();
    // The open pop-up's name, or empty.
    std::string Current() const;
    std::vector<std::string> Waiting() const;
    bool Busy() const;

private:
    std::deque<Popup> waiting_;
    Popup current_;
};

}  // namespace screens
