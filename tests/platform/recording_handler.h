#pragma once

#include <functional>
#include <vector>

#include "platform/window.h"

namespace lumora::platform::test {

// A window handler that notes every event and can be given behaviour per test.
struct RecordingHandler : WindowHandler {
    std::vector<CommandId> commands;
    std::vector<Key> keys;
    std::vector<Size> sizes;
    std::vector<Rect> paintedAreas;
    bool allowClose = true;
    int closeQuestions = 0;
    int destroyedCalls = 0;
    std::function<void(CommandId)> onCommand;
    std::function<void(Surface&)> onPaint;
    std::function<void()> onDestroyed;

    void command(CommandId id) override {
        commands.push_back(id);
        if (onCommand) onCommand(id);
    }
    void paint(Surface& surface, Rect update) override {
        paintedAreas.push_back(update);
        if (onPaint) onPaint(surface);
    }
    void resized(Size client) override { sizes.push_back(client); }
    void keyDown(Key key) override { keys.push_back(key); }
    bool canClose() override {
        ++closeQuestions;
        return allowClose;
    }
    void destroyed() override {
        ++destroyedCalls;
        if (onDestroyed) onDestroyed();
    }
};

}  // namespace lumora::platform::test
