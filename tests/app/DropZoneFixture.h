#pragma once

// What the drop zone needs around it, as start-up gives it: the application
// object pointing at a bundle of the test's own (the built bundle's images and
// tool linked into it), the accepted file types, the engine's line buffer in
// the drop zone, and a home folder of its own for the preferences file.

#include "app/TarvikHUD.h"
#include "app/windows/HUDwindow.h"
#include "app/windows/Window1.h"
#include "engine/FileTypes1.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TestBundle.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

class DropZoneTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_FALSE(BuiltBundleContents().empty()) << "the build names no bundle";
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toUtf8());
        FileTypes1::_Initialize();
        GlobalMethodes::SetLineBufferAccessor(
            []() -> platform::TextArea& { return Window1::ImplicitInstance()->Buffer(); });
    }

    void TearDown() override {
        // Also drops the destruction that a closed window waits for.
        platform::_ReleaseFrameworkState();
        platform::Window::OverrideTransparencySupport(std::nullopt);
        platform::Window::OverrideCompositing(std::nullopt);
        platform::Screen::OverrideScreens(std::nullopt);
        GlobalMethodes::SetLineBufferAccessor({});
        FileTypes1::Release();
        GlobalProperties::DataTekst.clear();
        GlobalProperties::DataTitle.clear();
        qputenv("HOME", m_savedHome);
    }

    // The code of the quit request made so far, which is spent by it; a
    // failure when none was made.
    static int SpentQuitCode() {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "no quit was requested";
            platform::Quit(99);
        });
        guard.start(3000);
        return platform::_RuntimeRun();
    }

    static std::vector<HUDwindow*> Inspectors() {
        std::vector<HUDwindow*> inspectors;
        for (platform::Window* window : platform::Window::List())
            if (auto* inspector = dynamic_cast<HUDwindow*>(window))
                inspectors.push_back(inspector);
        return inspectors;
    }

    std::filesystem::path Home() const { return m_home.path().toStdString(); }

    TestBundle m_bundle;
    TestApplication<TarvikHUD> m_app{m_bundle.Executable()};

  private:
    QTemporaryDir m_home;
    QByteArray m_savedHome;
};
