#include "app/Preferences.h"

#include "app/windows/Window1.h"
#include "app/windows/WindowReach.h"
#include "platform/SpecialFolder.h"
#include "platform/Strings.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

using namespace platform;

namespace GlobalMethodes {

namespace {

const String kFileName = U"org.tarvik.TarvikHUD.plist";

// The file holds seven short lines; anything larger is not one of ours.
constexpr std::uintmax_t kMostBytes = 64 * 1024;

String PreferencesText() {
    const String quote = Chr(34);
    const String cr = Chr(13);
    String text = U"<?xml version=" + quote + U"1.0" + quote + U" encoding=" + quote + U"UTF-8" +
                  quote + U"?>" + U"<!DOCTYPE plist PUBLIC " + quote +
                  U"-//Apple Computer//DTD PLIST 1.0//EN" + quote + U" " + quote +
                  U"http://www.apple.com/DTDs/PropertyList-1.0.dtd" + quote + U">" +
                  U"<plist version=" + quote + U"1.0" + quote + U">" + U"<dict>" + cr;
    text += U"<key>Window_Pos_Left " + Str(Window1::ImplicitInstance()->Left()) + U"</key>" + cr;
    text += U" <false/>" + cr;
    text += U"<key>Window_Pos_Top " + Str(Window1::ImplicitInstance()->Top()) + U"</key>" + cr;
    text += U" <false/>" + cr;
    text += U"</dict>" + cr;
    text += U"</plist>" + cr;
    return text;
}

// The whole file as Mac Roman text; whatever was read when a failure came.
// Only a regular file of at most kMostBytes is read: anything else counts
// as no file, and a FIFO or a device never holds up the start.
String ReadPreferencesText() {
    String text;
    try {
        const FolderItem file = SpecialFolder::Preferences().Child(kFileName);
        if (!file.Exists())
            return text;
        TextInputStream stream = TextInputStream::Open(file, kMostBytes);
        stream.Encoding = TextEncoding::MacRoman;
        text = stream.ReadAll();
        stream.Close();
    } catch (const std::exception&) {
        // A missing folder or a file that cannot be read moves nothing.
    }
    return text;
}

// A double as a 32-bit integer: the fraction is dropped, values beyond the
// range stop at its ends, and a NaN gives 0.
int ToInteger(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The number in the characters before the first "</key". With no mark the
// length is -1, which takes no characters, so the number is 0.
int NumberBeforeKeyEnd(const String& text) {
    const int q = InStr(text, U"</key");
    return ToInteger(Val(Mid(text, 1, q - 1)));
}

} // namespace

bool Load_Preferences() {
    String text = ReadPreferencesText();
    bool restored = false;
    int p = InStr(text, U"Window_Pos_Left");
    if (p > 0) {
        text = Mid(text, p + 16);
        Window1::ImplicitInstance()->SetLeft(NumberBeforeKeyEnd(text));
        restored = true;
    }
    // Searched in what follows the left key word only, where the writer puts it.
    p = InStr(text, U"Window_Pos_Top");
    if (p > 0) {
        text = Mid(text, p + 15);
        Window1::ImplicitInstance()->SetTop(NumberBeforeKeyEnd(text));
        restored = true;
    }
    // Saved on a larger or a second screen, the position may be out of reach now.
    if (restored)
        WindowReach::BringWithinReach(*Window1::ImplicitInstance());
    return true;
}

bool Save_Preferences() {
    const String text = PreferencesText();
    // No Preferences folder is the caller's failure: Child of nil raises.
    const FolderItem file = SpecialFolder::Preferences().Child(kFileName);
    if (file) {
        try {
            if (const auto stream = TextOutputStream::Create(file)) {
                stream->WriteLine(text);
                stream->Close();
            }
        } catch (const std::exception&) {
            // The stream replaces the file only once all of it is written,
            // so a failed save leaves the earlier file whole.
        }
    }
    return true;
}

} // namespace GlobalMethodes
