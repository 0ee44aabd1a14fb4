#pragma once

// What an inspector needs around it: the application object, pointing at the
// built bundle (the real tool and window images), the engine's line buffer,
// and a temporary folder with a small WAV file. Dialogs, popup menus and
// message boxes are answered by the tests themselves.

#include "app/TarvikHUD.h"
#include "app/windows/HUDwindow.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRun.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/PrinterDialog.h"
#include "platform/SaveAsDialog.h"
#include "platform/TextArea.h"
#include "platform/Window.h"
#include "tests/engine/WavFile.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

class InspectorTestApp : public TarvikHUD {
  public:
    InspectorTestApp() { RegisterAppObject(); }
    platform::FolderItem ExecutableFile() const override {
        const char* contents = std::getenv("TARVIK_BUNDLE_CONTENTS");
        return platform::FolderItem(std::filesystem::path(contents ? contents : "/nowhere") /
                                    "MacOS" / "TarvikHUD");
    }
};

class InspectorTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_NE(std::getenv("TARVIK_BUNDLE_CONTENTS"), nullptr);
        GlobalMethodes::SetLineBufferAccessor([this]() -> platform::TextArea& { return m_buffer; });
        GlobalProperties::isLion = false;
    }
    void TearDown() override {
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

    // An inspector filled as the opening of a file fills it: the basic
    // report, the path as title, the whole text white.
    HUDwindow* InspectorOf(const std::filesystem::path& file) {
        const platform::String path = platform::FromUtf8(file.string());
        GlobalMethodes::ReadMediaFile(path, false);
        auto* window = platform::Window::Create<HUDwindow>();
        window->TextArea1().SetText(GlobalProperties::DataTekst);
        window->SetTitle(GlobalProperties::DataTitle);
        const int length = platform::Len(window->TextArea1().Text());
        window->TextArea1().StyledText().TextColor(0, length, platform::Color(255, 255, 255));
        return window;
    }

    InspectorTestApp m_app;
    QTemporaryDir m_folder;
    platform::TextArea m_buffer;
};
