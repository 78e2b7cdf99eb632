#pragma once

// The script editor opened as the dialogue window opens it, with the helpers
// its tests share.

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <initializer_list>

#include "editor/editscp.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "text/cp1252.h"

inline const char* const M = "\\*";

// Script lines written in UTF-8, as the core holds them.
inline LineList S(std::initializer_list<const char*> lignes) {
    LineList script;
    for (const char* l : lignes) script.push_back(Cp1252::fromUtf8(l));
    return script;
}

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

class EditScpTest : public ::testing::Test {
protected:
    // One opening as the dialogue window makes it: Init, the modal window,
    // Result. Returns whether the script text was replaced.
    bool Ouvre(LineList& script, const std::function<void()>& personne) {
        EditScp.Init(script);
        runner.people.push_back([&](QDialog&) { personne(); });
        runner.run(EditScp);
        return EditScp.Result(script);
    }

    void Onglet(int page) {
        QTabBar* barre = enfant<QTabWidget>(EditScp, "PageControl1").tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        ASSERT_EQ(enfant<QTabWidget>(EditScp, "PageControl1").currentIndex(), page);
    }

    void TearDown() override {
        expectNoWindowLeftOpen();
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
    }

    FakeMessages messages;
    TEditScp EditScp{messages};
    FakeModalRunner runner;
};
