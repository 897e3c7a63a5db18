#include <gtest/gtest.h>

#include <functional>

#include "frame/Extension.h"

namespace lc {
namespace {

TEST(SafeInvoke, CallsAPresentActionWithItsArguments) {
    int sum = 0;
    Extension::SafeInvoke(std::function<void()>([&] { sum += 1; }));
    Extension::SafeInvoke(
        std::function<void(int, int, int, int)>([&](int a, int b, int c, int d) { sum += a + b + c + d; }), 1, 2,
        3, 4);
    EXPECT_EQ(sum, 11);
}

TEST(SafeInvoke, AnAbsentActionDoesNothing) {
    EXPECT_NO_THROW(Extension::SafeInvoke(std::function<void()>()));
    EXPECT_NO_THROW(Extension::SafeInvoke(std::function<void(int, const char*)>(), 1, "x"));
    void (*none)(int) = nullptr;
    EXPECT_NO_THROW(Extension::SafeInvoke(none, 5));
}

TEST(ToRichTextFormat, TurnsEveryBackslashNIntoALineBreak) {
    EXPECT_EQ(Extension::ToRichTextFormat("a\\nb\\nc"), "a\nb\nc");
    EXPECT_EQ(Extension::ToRichTextFormat("plain text"), "plain text");
    EXPECT_EQ(Extension::ToRichTextFormat("\\\\n and \\t and trailing \\"), "\\\n and \\t and trailing \\");
}

}  // namespace
}  // namespace lc
