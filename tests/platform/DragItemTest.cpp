/*
 * Checks the cursor of DragItem over its list of dropped items. It starts on the first item,
 * NextItem moves it one step and returns true, and at the last item it returns false and stays. A
 * nil FolderItem holds a place in the list like any other item.
 */
#include "platform/DragItem.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DragItem, CursorWalksTheItemsInOrderAndStopsAtTheLast) {
    DragItem items({FolderItem("/media/a.mov"), FolderItem(), FolderItem("/media/clips")});
    EXPECT_EQ(items.FolderItem(), FolderItem("/media/a.mov"));
    ASSERT_TRUE(items.NextItem());
    EXPECT_TRUE(items.FolderItem().IsNil());
    ASSERT_TRUE(items.NextItem());
    EXPECT_EQ(items.FolderItem(), FolderItem("/media/clips"));
    EXPECT_FALSE(items.NextItem());
    EXPECT_EQ(items.FolderItem(), FolderItem("/media/clips"));
}

// With no items there is nothing to point at, so FolderItem() gives a nil item and NextItem fails
// at once.
TEST(DragItem, DragWithoutItemsHasNoFolderItem) {
    DragItem none({});
    EXPECT_TRUE(none.FolderItem().IsNil());
    EXPECT_FALSE(none.NextItem());
}
