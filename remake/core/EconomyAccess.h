#pragma once
// What the clock, the production rules and the building commands reach outside themselves:
// the save record, the model and its shared values, the integrity flags, the message commands
// and the screen events for the few controls the rules switch. Kept in one place so the rules
// read as rules. The screen events reach nobody while the panels are not open (headless runs,
// tests).

#include <string>
#include <vector>

#include "platform/arch/Architecture.h"
#include "remake/core/MySave.h"

namespace Tindrel1EX {

namespace economy {

MySave& Save();
// The model's building list (the save's own list).
std::vector<BuildItem>& Builds(const platform::arch::ArchitectureUser& user);
// The building panel's selected tier, 0 to 3.
int SelectedTier(const platform::arch::ArchitectureUser& user);

// Both integrity flags set.
bool ClockAllowed();
bool SavingAllowed();
void BarSaving();

void ShowMessageBox(const platform::arch::ArchitectureUser& user, const std::string& text);
void WriteLogLine(const platform::arch::ArchitectureUser& user, const std::string& text);
void HideMessageBox();

// The building panel's worker step, and its request to redraw the buttons.
int WorkerStep();
void RaiseBuildPanelClickTime();

// Device row d has its first unit: its add and remove buttons show.
void ShowDeviceWorkerButtons(int device);

// Settings switches: demotion, tools and clothes, daily promotions (switch T2, T3 or T4),
// automatic expansion.
bool DemotionAllowed();
bool ToolsAndClothesOn();
void SwitchToolsAndClothesOff();
bool DailyPromotionOn(int toggle);
void SwitchAutoExpansionOff(int building);
void RefreshAutoExpansionToggles();

// Production efficiency shown by the panels.
double Efficiency();
void SetEfficiency(double value);

// Value in force of upgrade k (its table at the bought level).
double UpgradeValue(const MySave& save, int k);
bool AnyStockNegative();

}  // namespace economy
}  // namespace Tindrel1EX
