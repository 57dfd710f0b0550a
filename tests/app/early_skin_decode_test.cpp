#include "app/early_skin_decode.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

TEST(EarlySkinDecode, IsHandedOverOnceAndBadArgumentsStartNothing) {
    test::ScratchFolder disc;
    const std::string ini = disc.write("menu.ini", "[main]\nbackground=absent.jpg\n");

    StartEarlySkinDecode({"-M", ini}, "/nonexistent");
    EXPECT_TRUE(TakeEarlySkinDecode().Started());
    EXPECT_FALSE(TakeEarlySkinDecode().Started());

    // The loading sequence reports a bad -P value at its own stage.
    EXPECT_NO_THROW(StartEarlySkinDecode({"-Pabc", ini}, "/nonexistent"));
    EXPECT_FALSE(TakeEarlySkinDecode().Started());
}

}  // namespace
}  // namespace mendrix::test
