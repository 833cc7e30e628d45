#pragma once
// Counts the requests to end the program instead of stopping the test run's event loop.

#include "platform/app_lifetime.h"

class RecordingLifetime final : public AppLifetime::Backend {
public:
    RecordingLifetime();
    ~RecordingLifetime() override;
    void endNow() override { ++ends_; }
    int ends() const { return ends_; }

private:
    int ends_ = 0;
};
