#pragma once

// What an inspector needs around it: the application object, pointing at the
// built bundle (the real tool and window images), the engine's line buffer,
// and a temporary folder with a small WAV file. Dialogs, popup menus and
// message boxes are answered by the tests themselves.

#include "app/TarvikHUD.h"
#include "app/windows/HUDwindow.h"
#include "app/windows/OpeningFiles.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRun.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/PrinterDialog.h"
#include "platform/SaveAsDialog.h"
#include "platform/TextArea.h"
#include "platform/Window.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WavFile.h"

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

class InspectorTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_FALSE(BuiltBundleContents().empty()) << "the build names no bundle";
        m_app.SetExecutable(platform::FolderItem(BuiltBundleContents() / "MacOS" / "TarvikHUD"));
        GlobalMethodes::SetLineBufferAccessor([this]() -> platform::TextArea& { return m_buffer; });
        GlobalProperties::isLion = false;
    }
    void TearDown() override {
        // QDir, which would remove the folder, cannot delete a name that is not UTF-8.
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
        platform::Window::DestroyAll();
        platform::MenuItem::SubstitutePopUp({});
        platform::SubstitutePrinterDialog({});
        platform::SaveAsDialog::Substitute({});
        platform::SubstituteMsgBox({});
        GlobalMethodes::SetLineBufferAccessor({});
        GlobalProperties::DataTekst.clear();
        GlobalProperties::DataTitle.clear();
        GlobalProperties::isLion = false;
    }

    std::filesystem::path Folder() const { return m_folder.path().toStdString(); }

    std::filesystem::path Wav(const std::string& name) const {
        const std::filesystem::path file = Folder() / name;
        WriteWav(file);
        return file;
    }

    // The inspector that the opening of the file gives, by the road that a
    // dropped file and a file opened with the application share.
    HUDwindow* InspectorOf(const std::filesystem::path& file) {
        OpeningFiles::OpenInInspector(platform::FolderItem(file));
        return dynamic_cast<HUDwindow*>(platform::Window::List().back());
    }

    TestApplication<TarvikHUD> m_app;
    QTemporaryDir m_folder;
    platform::TextArea m_buffer;
};
