// The devices page on the real scene: building devices, staffing them, and the row texts.
#include <gtest/gtest.h>

#include <string>

#include "remake/panels/MachinePanelController.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// Builds the path of one device row. It ends in a slash, so a test appends a child name, as in
// Row(2) + "Text", or passes it as it is to ask about the row itself.
std::string Row(int d) { return "Canvas/MainPanel/MachinePanel/DownPanel/Panel" + std::to_string(d) + "/"; }

class Devices : public RemakeScene {
protected:
    // Citizens unlocked, the devices tab on, and exactly the materials and land of the first unit.
    void Open(const std::function<void(MySave&)>& change = {}) {
        WriteSave([&](MySave& s) {
            s.Builds[18].Level = 1;
            s.Builds[18].Amount = 3;
            // These three are the idle citizens that Button+ draws from and Button- gives back to.
            s.Builds[18].Worker = 3;
            // Building materials, parts and machines, in that order. 1000 is exactly the price of
            // a first unit.
            for (int k : {16, 20, 21}) s.Builds[static_cast<std::size_t>(k)].Amount = 1000;
            // Fuel: 10 is the least that lets a fuel burner take a worker.
            s.Builds[23].Amount = 10;
            // Runs last, so a test can override the amounts above, such as 9.99 fuel in place of
            // 10.
            if (change) change(s);
        });
        StartScene();
        // Set on the live record after start-up, because start-up can itself grant land and would
        // spoil the exact 1000.
        save().RestArea = 1000;
        ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle1", true);
    }
    // Returns a reference into the live record, so a write here changes the game's state directly
    // without telling the panel. An index out of range throws.
    MachineItem& M(int d) { return save().Machines.at(static_cast<std::size_t>(d)); }
    BuildItem& B(int k) { return save().Builds.at(static_cast<std::size_t>(k)); }
    // True when both buttons show. A false result means at least one is hidden, so a test that
    // needs both hidden has to ask for each, as the locked-device test does.
    bool WorkerButtons(int d) { return ui.Visible(Row(d) + "Button+") && ui.Visible(Row(d) + "Button-"); }
};

TEST_F(Devices, ANewGameListsFourLockedDevices) {
    Open();
    const char* names[] = {"填海造陆装置", "净水处理装置", "无土栽培单元", "燃油发电机组"};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(ui.Label(Row(d) + "Text"), std::string(names[d]) + "：未解锁");
        EXPECT_EQ(ui.Label(Row(d) + "ButtonEx"), "建造");
        EXPECT_FALSE(ui.Visible(Row(d) + "Button+"));
        EXPECT_FALSE(ui.Visible(Row(d) + "Button-"));
    }
    // Rows past the four devices have to stay hidden.
    EXPECT_FALSE(ui.Visible(Row(4)));
    EXPECT_FALSE(ui.Visible(Row(5)));
}

TEST_F(Devices, ExactlyEnoughMaterialsAndLandBuildTheFirstUnit) {
    Open();
    // Level 0 makes the price 1000 × (0 + 1) of each material. Holding exactly that is enough, and
    // the stocks and the land end at 0, not below.
    ui.Press(Row(0) + "ButtonEx");
    EXPECT_EQ(M(0).Level, 1);
    EXPECT_EQ(M(0).WorkerMax, 1);
    for (int k : {16, 20, 21}) EXPECT_EQ(B(k).Amount, 0) << k;
    EXPECT_EQ(save().RestArea, 0);
    EXPECT_TRUE(LogHas("填海造陆装置已建造"));
    EXPECT_TRUE(WorkerButtons(0));  // at once, by the command
    // A unit without a worker shows neither progress nor a daily rate; a staffed reclamation row
    // adds both after the product.
    EXPECT_EQ(ui.Label(Row(0) + "Text"), "填海造陆装置：获得领土\n市民：0/1人 消耗零件,燃料");
}

TEST_F(Devices, OneItemShortRefusesWithTheSameMessage) {
    struct Case {
        const char* what;
        int building;  // -1: the land
    };
    for (const Case& c : {Case{"建材", 16}, Case{"零件", 20}, Case{"机械", 21}, Case{"领土", -1}}) {
        // The game keeps state in statics, so they are cleared before the scene is started again
        // for the next case.
        ResetRemakeStatics();
        Open();
        // The other three amounts stay at 1000, so this one shortage causes the refusal. 999.99
        // would round to 1000, which shows that the check uses the unrounded amount.
        if (c.building < 0) save().RestArea = 999.99;
        else B(c.building).Amount = 999.99;
        ui.Press(Row(2) + "ButtonEx");
        EXPECT_EQ(BoxText(), "每台占地1千，需求建材零件机械各1000") << c.what;
        EXPECT_EQ(M(2).Level, 0) << c.what;
        EXPECT_FALSE(WorkerButtons(2)) << c.what;
    }
}

TEST_F(Devices, EachUnitCostsAThousandMoreOfEveryMaterial) {
    // Four units stand, so the fifth costs 1000 × (4 + 1) = 5000 of each material, and the 1000 in
    // stock is refused. The land price stays at 1000 whatever the level.
    Open([](MySave& s) { s.Machines[1].Level = 4; });
    ui.Press(Row(1) + "ButtonEx");
    EXPECT_EQ(BoxText(), "每台占地1千，需求建材零件机械各5000");
    for (int k : {16, 20, 21}) B(k).Amount = 5000;
    // Only the materials were refilled. This press succeeds on the original 1000 of land, so the
    // refused press cannot have taken any.
    ui.Press(Row(1) + "ButtonEx");
    EXPECT_EQ(M(1).Level, 5);
    for (int k : {16, 20, 21}) EXPECT_EQ(B(k).Amount, 0);
}

TEST_F(Devices, FuelBurnersNeedTenFuelForAWorker) {
    Open([](MySave& s) {
        // One unit and one free place on each device leaves fuel and idle citizens as the possible
        // reasons for a refusal.
        for (auto& m : s.Machines) {
            m.Level = 1;
            m.WorkerMax = 1;
        }
        s.Builds[23].Amount = 9.99;
    });
    ui.Press(Row(3) + "Button+");
    EXPECT_EQ(M(3).Worker, 0);
    EXPECT_TRUE(LogHas("人员或燃料不足"));
    ui.Press(Row(1) + "Button+");  // the water purifier burns no fuel
    EXPECT_EQ(M(1).Worker, 1);
    // Hiring moves a citizen from the idle pool to the device, here 3 to 2. The pool and the
    // device workers together stay at 3 throughout this test.
    EXPECT_EQ(B(18).Worker, 2);
    B(23).Amount = 10;
    ui.Press(Row(0) + "Button+");
    EXPECT_EQ(M(0).Worker, 1);
    ui.Press(Row(0) + "Button+");  // full: refused silently
    EXPECT_EQ(M(0).Worker, 1);
    EXPECT_EQ(B(18).Worker, 1);
    B(23).Amount = 0;
    ui.Press(Row(0) + "Button-");  // back to the idle citizens, fuel or not
    EXPECT_EQ(M(0).Worker, 0);
    EXPECT_EQ(B(18).Worker, 2);
    // With nobody left to dismiss the press does nothing. If it still paid back into the pool, it
    // would create a citizen.
    ui.Press(Row(0) + "Button-");
    EXPECT_EQ(B(18).Worker, 2);
    EXPECT_EQ(ui.Label(Row(1) + "Text"), "净水处理装置：获得清水\n市民：1/1人 消耗零件,电力");
    EXPECT_EQ(ui.Label(Row(3) + "Text"), "燃油发电机组：获得电力\n市民：0/1人 消耗零件,燃料");
}

TEST_F(Devices, TheReclamationRowShowsProgressAndDailyRate) {
    // No scene is started: RowText works from the record it is given, so the resource names are
    // copied in by hand.
    MySave::Init();
    MySave& s = *MySave::Instance;
    for (std::size_t k = 0; k < s.Builds.size(); ++k) s.Builds[k].ResName = GameModel::BuildResName[k];
    s.Machines[0].Level = 5;
    s.Machines[0].Worker = 5;
    s.Machines[0].WorkerMax = 5;
    s.AddingArea = 12.6;
    // The progress of 12.6 is shown rounded as 13, while the daily rate keeps its two decimals.
    EXPECT_EQ(MachinePanelController::RowText(s, 0, 1.5), "填海造陆装置：获得领土13+0.75/d\n市民：5/5人 消耗零件,燃料");
}

TEST_F(Devices, TheRowsAreRedrawnAboutOnceASecondWhileTheTabIsOn) {
    Open([](MySave& s) {
        s.Machines[2].Level = 1;
        s.Machines[2].WorkerMax = 1;
    });
    M(2).Worker = 1;  // behind the panel's back
    // Half a second is less than one redraw period, so the old text stands. The next step brings
    // the total to 1.1 s, just past it.
    harness.StepSeconds(0.5);
    EXPECT_EQ(ui.Label(Row(2) + "Text"), "无土栽培单元：获得食物\n市民：0/1人 消耗零件,电力");
    harness.StepSeconds(0.6);
    EXPECT_EQ(ui.Label(Row(2) + "Text"), "无土栽培单元：获得食物\n市民：1/1人 消耗零件,电力");
}

}  // namespace
}  // namespace remake_test
