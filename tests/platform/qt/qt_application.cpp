#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

// One QApplication for the whole test program, on the platform the test command sets
// (offscreen, so no display is needed).
namespace {

class QtApplication final : public testing::Environment {
public:
    void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[18] = "platform_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const application = testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
