#pragma once
// What the runs under Wine share with the main that starts their display.

#include <string>

// Why the Wine tests cannot run here (empty when they can): Wine or the helper is not installed.
const std::string& WineMissing();
