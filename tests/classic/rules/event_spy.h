/*
 * Registers one handler per watched event for as long as the object lives, and each handler
 * appends a fixed label to a shared list. Construction and destruction walk the same numbered
 * table, so each registration has its matching removal. A test creates the spy just before the
 * action it watches; events raised earlier are not recorded.
 */
#pragma once
// Records which classic events are raised, in order, while it lives.

#include <string>
#include <vector>

#include "classic/rules/Event.h"

namespace classic_test {

class EventSpy {
public:
    EventSpy() { Each(&Reg); }
    ~EventSpy() { Each(&Unreg); }
    // The bus is given this object's address. A copy would not be registered itself, yet its
    // destructor would still try to remove handlers.
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

    std::vector<std::string> raised;

    void Top() { raised.push_back("TopText"); }
    void Up() { raised.push_back("UpText"); }
    void Bottom() { raised.push_back("BottomText"); }
    void Once() { raised.push_back("ShowTextOnce"); }
    void Rates() { raised.push_back("ResGetSpeed"); }
    void UnLock() { raised.push_back("UnLock"); }
    void Chances() { raised.push_back("VicChanceCalc"); }

private:
    template <class E>
    struct On {
        static void Add(EventSpy* s, void (EventSpy::*m)()) { E::Register(s, m); }
        static void Remove(EventSpy* s, void (EventSpy::*m)()) { E::UnRegister(s, m); }
    };
    static void Reg(EventSpy* s, int which) { Apply(s, which, true); }
    static void Unreg(EventSpy* s, int which) { Apply(s, which, false); }
    // Adding and removing share one case per event, which keeps the handler the same in both
    // directions; removal needs the same object and member.
    static void Apply(EventSpy* s, int which, bool add) {
        using namespace tindrel1;
        switch (which) {
            case 0: add ? On<TopTextEvent>::Add(s, &EventSpy::Top) : On<TopTextEvent>::Remove(s, &EventSpy::Top); break;
            case 1: add ? On<UpTextEvent>::Add(s, &EventSpy::Up) : On<UpTextEvent>::Remove(s, &EventSpy::Up); break;
            case 2:
                add ? On<BottomTextEvent>::Add(s, &EventSpy::Bottom)
                    : On<BottomTextEvent>::Remove(s, &EventSpy::Bottom);
                break;
            case 3:
                add ? On<ShowTextOnceEvent>::Add(s, &EventSpy::Once)
                    : On<ShowTextOnceEvent>::Remove(s, &EventSpy::Once);
                break;
            case 4:
                add ? On<ResGetSpeedEvent>::Add(s, &EventSpy::Rates)
                    : On<ResGetSpeedEvent>::Remove(s, &EventSpy::Rates);
                break;
            case 5:
                add ? On<UnLockEvent>::Add(s, &EventSpy::UnLock) : On<UnLockEvent>::Remove(s, &EventSpy::UnLock);
                break;
            case 6:
                add ? On<VicChanceCalcEvent>::Add(s, &EventSpy::Chances)
                    : On<VicChanceCalcEvent>::Remove(s, &EventSpy::Chances);
                break;
        }
    }
    void Each(void (*f)(EventSpy*, int)) {
        // The bound must equal the number of cases in Apply; an event added there without raising
        // it would never be registered.
        for (int i = 0; i < 7; ++i) f(this, i);
    }
};

}  // namespace classic_test
