/*
 * Tests the FileTypes1 table. _InitFileTypes builds and registers 68 types in row order, All gives
 * their names joined by ';', and Release withdraws the types and clears the pointers. The fixture
 * calls init in SetUp and Release in TearDown, so the registry is empty again after each fixture
 * test. The plain test checks that All gives the whole string with nothing built.
 */
#include "engine/FileTypes1.h"

#include "platform/Strings.h"

#include <gtest/gtest.h>
#include <set>

using platform::FileType;
using platform::String;
namespace Registry = platform::FileTypeRegistry;

namespace {

class FileTypes1Test : public testing::Test {
  protected:
    void SetUp() override { _InitFileTypes(); }
    void TearDown() override { FileTypes1::Release(); }
};

std::vector<String> NamesOf(const std::vector<const FileType*>& types) {
    std::vector<String> names;
    for (const FileType* type : types)
        names.push_back(type->Name());
    return names;
}

} // namespace

TEST(FileTypes1, AllIsWholeBeforeAnyTypeIsBuilt) {
    EXPECT_EQ(FileTypes1::pVideoMp4, nullptr);
    // 698 characters: the 68 names plus a ';' after each one.
    EXPECT_EQ(FileTypes1::All().size(), 698u);
    EXPECT_TRUE(Registry::Registered().empty());
}

TEST_F(FileTypes1Test, RegistersTheSixtyEightRowsInOrder) {
    const std::vector<const FileType*> types = Registry::Registered();
    ASSERT_EQ(types.size(), 68u);
    EXPECT_EQ(types.front(), FileTypes1::pVideoMp4.get());
    EXPECT_EQ(types.front()->Name(), U"video/mp4");
    EXPECT_EQ(types.back(), FileTypes1::pVideo264.get());
    EXPECT_EQ(types.back()->Name(), U"Video/264");

    // Names are folded before they go into the set, so two names differing only in letter case
    // would give fewer than 68 entries.
    std::set<String> foldedNames;
    for (const String& name : NamesOf(types))
        foldedNames.insert(platform::FoldCase(name));
    EXPECT_EQ(foldedNames.size(), 68u) << "names must differ also when letter case is ignored";
}

TEST_F(FileTypes1Test, AllNamesTheRegisteredTypesInOrderWithATrailingSeparator) {
    const String all = FileTypes1::All();
    ASSERT_EQ(all.size(), 698u);
    EXPECT_EQ(all.substr(0, 35), U"video/mp4;video/x-ms-wmv;video/avi;");

    std::vector<String> fields;
    // The trailing ';' makes a 69th field that is empty. It is checked and then dropped before
    // comparing with the registered names.
    for (int i = 1; i <= 69; ++i)
        fields.push_back(platform::NthField(all, U";", i));
    EXPECT_EQ(fields.back(), U"");
    fields.pop_back();
    EXPECT_EQ(fields, NamesOf(Registry::Registered()));
}

TEST_F(FileTypes1Test, OddValuesRegisterExactlyAsTheyStand) {
    struct Row {
        int number;
        String name, extensions, macType, macCreator;
    };
    // Row numbers count from 1, so row n is types[n - 1]. Each value is compared exactly as
    // written, blanks and repeated extensions included.
    const Row rows[] = {
        {3, U"video/avi", U".avi;.vfw;.avi", U"VfW ", U"TVOD"},
        {4, U"audio/m4a", U".m4a;.m4r", U"M4A ", U"hook"},
        {7, U"audio/mp3", U".mp3;.swa", U"Mp3 ", U"TVOD"},
        {8, U"audio/wav", U".wav;.bwf", U".WAV", U"TVOD"},
        {30, U"Audio/eac3", U".eac3", U"EAC3", U"TVOD"},
        {42, U"Vidio/flic", U".flic;.fli", U"FLIC", U"TVOD"},
        {45, U"Video/FLC", U".flc", U"FLC", U"TVOD"},
        {65, U"FFmpeg", U"FFMPEG", U"FFmpeg", U"TVOD"},
        {67, U"special/folder", U"", U"fold", U"MACS"},
        {68, U"Video/264", U".264", U"", U"TVOD"},
    };
    const std::vector<const FileType*> types = Registry::Registered();
    ASSERT_EQ(types.size(), 68u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const FileType& type = *types[row.number - 1];
        EXPECT_EQ(type.Name(), row.name);
        EXPECT_EQ(type.Extensions(), row.extensions);
        EXPECT_EQ(type.MacType(), row.macType);
        EXPECT_EQ(type.MacCreator(), row.macCreator);
    }
    // Row 67 and row 65, at indices 66 and 64.
    EXPECT_EQ(FileTypes1::pVIDEO_TS.get(), types[66]);
    EXPECT_EQ(FileTypes1::pFFmpeg.get(), types[64]);

    int hooks = 0;
    for (const FileType* type : types)
        hooks += type->MacCreator() == U"hook";
    EXPECT_EQ(hooks, 1) << "row 4 is the only one with the creator \"hook\"";
}

// Release runs here and again in TearDown. The test checks both the registry and the pointers at
// the first and last rows.
TEST_F(FileTypes1Test, ReleaseWithdrawsEveryType) {
    FileTypes1::Release();
    EXPECT_TRUE(Registry::Registered().empty());
    EXPECT_EQ(FileTypes1::pVideoMp4, nullptr);
    EXPECT_EQ(FileTypes1::pVideo264, nullptr);
}
