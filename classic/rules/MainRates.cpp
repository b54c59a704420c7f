// Main: head counts into houses and camps, the daily production rates, the daily use line.
//
// Precision follows the rules' own arithmetic: the worker brackets are single precision widened
// to double, the unit U, the factor P, device terms and consumption sums are double.
#include <algorithm>
#include <initializer_list>

#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"

namespace tindrel1 {

namespace {

// Automation divisor of a tier: 99999 without the upgrade, else 16 - Level.
int Divisor(const UpgradeData& automation) { return automation.Level == 0 ? 99999 : 16 - automation.Level; }

struct RateTerms {
    SingleSave& s;
    double P;
    int D[4];

    // Effective workers of producer 10t + k; a divisor of 0 (a level of 16 in a damaged record)
    // gives no level share.
    int E(int t, int k) const {
        const BuildData& b = *s.Build(10 * t + k);
        const int share = D[t] == 0 ? 0 : b.Level / D[t];
        return share + s.Hum(10 * t)->BuildK(k);
    }
    // Daily output of one effective worker of resource 10t + k; a WorkAmount of 0 produces nothing.
    double U(int t, int k) const {
        const int workAmount = s.Res(10 * t + k)->WorkAmount;
        if (workAmount == 0) return 0;
        return P * static_cast<double>(s.Hum(10 * t)->WorkSpeed) / workAmount * 24;
    }
    // A consumer term: the int product in single precision, divided by b.
    float Uses(int t, int k, int a, int b) const { return static_cast<float>(static_cast<long long>(E(t, k)) * a) / b; }
    // One worker-hour share of a key with its own divisor, in single precision (keys 101, 102).
    float Hand(const HumanData& h, int workers, const ResData& r) const {
        if (r.WorkAmount == 0) return 0;
        return h.WorkSpeed * workers / r.WorkAmount * 24;
    }
};

long long NeedOf(const SingleSave& s, int HumanData::*cost) {
    long long sum = 0;
    for (const HumanData* h : {&s.hum0, &s.hum10, &s.hum20, &s.hum30, &s.hum80, &s.hum81, &s.hum82, &s.hum83})
        sum += static_cast<long long>(h->Sum) * (h->*cost);
    return sum;
}

}  // namespace

void Main::OnCalcHumAmount() {
    SingleSave& s = *SingleSave::Instance;
    s.build0.Amount = s.hum0.Sum;
    s.build10.Amount = s.hum10.Sum;
    s.build20.Amount = s.hum20.Sum;
    s.build30.Amount = s.hum30.Sum;
    s.build80.Amount = s.hum80.Sum;
    s.build81.Amount = s.hum81.Sum;
    s.build82.Amount = s.hum82.Sum;
    s.build83.Amount = s.hum83.Sum;
}

void Main::OnResGetSpeedCalc() {
    SingleSave& s = *SingleSave::Instance;
    const int D[4] = {Divisor(s.upgrade0), Divisor(s.upgrade1), Divisor(s.upgrade2), Divisor(s.upgrade5)};

    // Rest-room bands: band n adds 0.01 n per level within its hundred, while the level reaches it.
    const int L = s.build31.Level;
    double a = 0;
    for (int n = 1; n <= 4; ++n) {
        const int within = L - 100 * (n - 1);
        if (within < 1) break;
        a += 0.01 * n * std::min(within, 100);
    }
    s.workSpeedPlus = 1 + a;

    const RateTerms r{s, s.workSpeedPlus * static_cast<double>(s.worldWorkSpeed), {D[0], D[1], D[2], D[3]}};
    const double P = r.P;
    auto set = [this](int key, double value) { ResGetSpeed.at(key) = value; };
    auto widen = [](float bracket) { return static_cast<double>(bracket); };

    const float water = r.Hand(s.hum0, r.E(0, 1), s.res1) + s.fight0.Level;
    set(101, P * (200 * s.build91.Amount + widen(water) - static_cast<double>(NeedOf(s, &HumanData::Cost1))));
    const float food = r.Hand(s.hum10, s.hum10.Build2, s.res12) + r.Hand(s.hum0, r.E(0, 2), s.res2) + s.fight0.Level;
    set(102, P * (200 * s.build92.Amount + widen(food) - static_cast<double>(NeedOf(s, &HumanData::Cost2))));
    set(103, P * s.fight1.Level + r.U(0, 3) * widen(static_cast<float>(r.E(0, 3))));
    set(104, P * s.fight2.Level + r.U(0, 4) * widen(r.E(0, 4) - r.Uses(2, 5, 40, 200)));
    set(105, r.U(0, 5) * widen(static_cast<float>(r.E(0, 5))));

    set(111, P * s.fight3.Level + r.U(1, 1) * widen(r.E(1, 1) - r.Uses(1, 3, 60, 60) - r.Uses(2, 3, 60, 120)));
    set(112, r.U(1, 2) * widen(r.E(1, 2) - r.Uses(1, 4, 60, 60)));
    set(113, r.U(1, 3) * widen(static_cast<float>(r.E(1, 3))));
    set(114, r.U(1, 4) * widen(static_cast<float>(r.E(1, 4))));
    set(115, r.U(1, 5) * widen(static_cast<float>(r.E(1, 5))));

    set(121, r.U(2, 1) * widen(static_cast<float>(r.E(2, 1))));
    set(122, r.U(2, 2) * widen(r.E(2, 2) - r.Uses(2, 3, 60, 120) - r.Uses(2, 4, 40, 40)));
    set(123, r.U(2, 3) * widen(r.E(2, 3) - r.Uses(2, 5, 120, 200) - r.Uses(3, 2, 120, 240)));
    set(124, r.U(2, 4) * widen(r.E(2, 4) - r.Uses(2, 5, 40, 200) - r.Uses(3, 2, 120, 240) - r.Uses(3, 3, 240, 2400)));
    ResGetSpeed.at(124) += P * (20 * s.build90.Amount - 12 * s.build91.Amount - 12 * s.build92.Amount);
    set(125, r.U(2, 5) * widen(static_cast<float>(r.E(2, 5))));

    set(131, r.U(3, 1) * widen(static_cast<float>(r.E(3, 1))));
    set(132, P * s.fight4.Level + r.U(3, 2) * widen(r.E(3, 2) - r.Uses(3, 3, 2160, 2400)));
    for (int k = 0; k < 4; ++k) {
        if (k < static_cast<int>(s.page220Lock.size()) && s.page220Lock[k] == 0) {
            const BuildData& device = *s.Build(90 + k);
            ResGetSpeed.at(132) -= P * (device.Max + device.Amount) * 0.5;
        }
    }
    set(133, r.U(3, 3) * widen(static_cast<float>(r.E(3, 3))));
    set(134, r.U(3, 4) * widen(static_cast<float>(r.E(3, 4) - r.E(3, 5))));
    set(135, r.U(3, 5) * widen(static_cast<float>(r.E(3, 5))));
}

void Main::ShowHumSumText() {
    SingleSave& s = *SingleSave::Instance;
    const long long n = NeedOf(s, &HumanData::Cost1);
    PostTimed("{0:T} 村庄每天合计消耗{1}{3}，{2}{3}", s.res1.Name, s.res2.Name, static_cast<std::int64_t>(n));
}

}  // namespace tindrel1
