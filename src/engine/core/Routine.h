#pragma once
// Resumable routines as C++20 coroutines. A routine is started by a component and resumes when
// what it awaits is due:
//   co_await WaitForSeconds(0.5f);        scaled game time (stands still while the time scale is 0)
//   co_await WaitForSecondsRealtime(1);   real time
//   co_await NextFrame();                 the next frame
//   co_await WaitForFixedUpdate();        after the next physics step
//   co_await WaitUntil([&] { return done; });
//   co_await OtherRoutine();              runs another routine to its end first
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, Frame, Fixed, ScaledSeconds, RealSeconds, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0;  // absolute, in scaled or real seconds
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Awaiting another routine hands it to the runner, which runs it before resuming us.
        struct ChildAwaiter {
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return !child || child.done(); }
            void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                self.promise().waitKind = WaitKind::Child;
                self.promise().child = child;
            }
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& r) { return ChildAwaiter{r.release()}; }
        template <typename A> A&& await_transform(A&& a) { return std::forward<A>(a); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (h_) h_.destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { if (h_) h_.destroy(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

// Identifies a started routine for StopCoroutine; 0 means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
double ScaledNow();
double RealNow();
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().waitKind = WaitKind::ScaledSeconds;
        h.promise().waitUntilTime = detail::ScaledNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().waitKind = WaitKind::RealSeconds;
        h.promise().waitUntilTime = detail::RealNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitKind = WaitKind::Frame; }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitKind = WaitKind::Fixed; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().waitKind = WaitKind::Until;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().waitKind = WaitKind::Until;
        h.promise().condition = [c = std::move(condition)] { return !c(); };
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
