// Main: the file-time test at start, and production and arrivals over time spent away.
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "classic/rules/Main.h"
#include "classic/rules/OfflineArrivals.h"
#include "classic/rules/Saturate.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"

namespace tindrel1 {

using engine::Debug;

// Takes timedelta as Awake left it and caps it for OffLineResCalc, which GameStart calls next. A
// new game has no earlier file to test and no absence to report.
void Main::OffLineAndDataCheck() {
    if (newGame) return;
    SingleSave& s = *SingleSave::Instance;
    bool failed = false;
    if (dataCheck) {
        if (s.min > 0) Debug::Log("存档已被复制或修改");
        // A write time beyond the stamp range cannot match the stamp inside: the test fails.
        long long written = s.timeStamp + 10LL;
        try {
            written = GetTimeStamp(engine::File::GetLastWriteTime(SingleSave::Path()));
        } catch (const std::exception&) {}
        // Awake leaves timeStamp alone after a load, so the record's own stamp is compared here. A
        // difference of 9 seconds passes and 10 fails, which is why written starts at timeStamp +
        // 10. A cleared SaveCheck counts as a failure too.
        if (std::llabs(written - s.timeStamp) > 9 || !SaveCheck) {
            if (s.min < INT32_MAX) s.min += 1;
            Debug::Log("存档已被复制或修改");
            failed = true;
        } else if (s.min == 0) {
            Debug::Log("存档时间检测通过");
        }
    }
    if (SaveCheck) {
        PostTimed("{0:T} 欢迎归来，您已经离开了{1}秒", timedelta);
        // AddRes keeps offlineTime at 100 per head of population: 50 people allow 5000 seconds, so
        // an absence of 20000 is credited as 5000.
        if (s.offlineTime < timedelta) {
            PostTimed("{0:T} 您当前的离线收益上限为{1}秒", s.offlineTime);
            timedelta = s.offlineTime;
        }
    }
    if (failed) s.time3 = SaturateToInt(static_cast<long long>(s.time3) + 10);
}

void Main::OffLineResCalc() {
    SingleSave& s = *SingleSave::Instance;
    // A clock or time zone moved back gives a negative absence: it credits nothing rather than
    // running the village backwards.
    const double seconds = timedelta > 0 ? timedelta : 0;
    // The whole absence is credited in one step, so the rates alone decide; AddRes looks at the
    // stock as well. A single key at -1 or below blocks the gain.
    auto ok = [this](std::initializer_list<int> keys) {
        for (int k : keys)
            if (!(Rate(k) > -1)) return false;
        return true;
    };
    // One second away counts as one game hour, hence the daily rate over 24: a rate of 48 over
    // 3600 seconds adds 7200.
    auto gain = [&](BuildData& b, int key) { b.Amount += Rate(key) / 24 * seconds; };

    gain(s.build1, 101);
    gain(s.build2, 102);
    gain(s.build3, 103);
    gain(s.build5, 105);
    if (ok({104})) gain(s.build4, 104);
    if (ok({111})) {
        gain(s.build11, 111);
        gain(s.build13, 113);
    }
    if (ok({112})) {
        gain(s.build12, 112);
        gain(s.build14, 114);
    }
    gain(s.build15, 115);
    gain(s.build21, 121);
    if (ok({122})) gain(s.build22, 122);
    // Rates 111 and 122 both carry the draw of producer 23's workers, so a shortage in either
    // input stops this output.
    if (ok({123, 111, 122})) gain(s.build23, 123);
    if (ok({124, 122})) gain(s.build24, 124);
    if (ok({125, 104, 123, 124})) gain(s.build25, 125);
    gain(s.build31, 131);
    if (ok({132, 123, 124})) gain(s.build32, 132);
    if (ok({133, 132, 124})) gain(s.build33, 133);
    if (ok({134, 124})) gain(s.build34, 134);
    if (ok({135, 134, 124})) gain(s.build35, 135);

    s.humComingCount += seconds;
    OfflineArrivals arrivals;
    arrivals.amount = s.build0.Amount;
    arrivals.room = s.build0.Max;
    arrivals.counter = s.humComingCount;
    arrivals.threshold = s.humComingCountMax;
    arrivals.speed = s.humComingSpeed;
    arrivals.perArrival = SaturateToInt(s.upgrade4.Level + 1LL);
    RunOfflineArrivals(arrivals);
    s.build0.Amount = arrivals.amount;
    s.humComingCount = arrivals.counter;
    s.humComingCountMax = arrivals.threshold;
    if (arrivals.arrivals > 0) {
        // At most the growth of the house (below 2^53) or a bounded number of passes: in range.
        const long long people = arrivals.arrivals * static_cast<long long>(arrivals.perArrival);
        s.hum0.Idle = SaturateToInt(s.hum0.Idle + people);
        s.hum0.Sum = SaturateToInt(s.hum0.Sum + people);
        s.population = s.PeopleSum();
        PostTimed("{0:T} 您离开的这段时间里，村里收留了{1}位流民。", SaturateToInt(people));
        s.offlineTime = SaturateToInt(static_cast<long long>(s.population) * 100);
        ShowHumSumText();
    }
    // The absence is now spent. When TimerSecond made the call, the value 1 lets it go on to
    // AddRes for the current hour, and the cleared flag lets later long gaps be credited.
    timedelta = 1;
    firstTimeDelta = false;
    // The gains above ignore the caps, so the stores are trimmed last.
    ResFull();
}

}  // namespace tindrel1
