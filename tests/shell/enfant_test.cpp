/*
 * Tests the enfant lookup, which finds a child widget by type and object name anywhere below a
 * window given as a reference, a raw pointer or a unique_ptr. The Fenetre fixture builds a small
 * tree where names clash on purpose, so only type and name together single out one widget. A
 * failed lookup must record exactly one nonfatal test failure and then throw EnfantIntrouvable.
 * The second test catches that throw while a fake reporter captures the failure.
 */
#include "shell/enfant.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

namespace {

// A window with a button deep in a page, a label of the same name, and two
// boxes that share theirs.
struct Fenetre {
    // The button is made without a parent and then put into the page, so racine owns every widget
    // here and deleting it through the unique_ptr frees the whole tree.
    Fenetre() {
        racine->setObjectName("Fenetre");
        auto* page = new QWidget(racine.get());
        bouton->setParent(page);
        bouton->setObjectName("Button1");
        (new QLabel(racine.get()))->setObjectName("Button1");
        for (int i = 0; i < 2; ++i) (new QLabel(page))->setObjectName("Label1");
    }
    std::unique_ptr<QWidget> racine = std::make_unique<QWidget>();
    QPushButton* bouton = new QPushButton;
};

TEST(Enfant, FindsTheOneChildOfThatTypeAndNameAtAnyDepth) {
    Fenetre f;
    EXPECT_EQ(&enfant<QPushButton>(*f.racine, "Button1"), f.bouton);
    EXPECT_EQ(&enfant<QPushButton>(f.racine.get(), "Button1"), f.bouton);
    EXPECT_EQ(&enfant<QPushButton>(f.racine, "Button1"), f.bouton);
    EXPECT_NE(&enfant<QLabel>(*f.racine, "Button1"), nullptr) << "the type tells the two apart";
}

// What a test sees when the lookup is wrong: one failure naming the child,
// and the test stopped there rather than crashing on a null pointer.
TEST(Enfant, AMissingOrAmbiguousChildFailsTheTestAndStopsIt) {
    Fenetre f;
    const QWidget* aucune = nullptr;
    const struct {
        const char* cas;
        std::function<void()> cherche;
        const char* message;
    } cases[] = {
        {"missing", [&] { enfant<QPushButton>(*f.racine, "Button2"); },
         "no child Button2 of the wanted type in Fenetre"},
        {"other type", [&] { enfant<QPushButton>(*f.racine, "Label1"); },
         "no child Label1 of the wanted type"},
        {"two of them", [&] { enfant<QLabel>(*f.racine, "Label1"); }, "more than one child Label1"},
        {"no window", [&] { enfant<QLabel>(aucune, "Label1"); }, "no window to look for Label1 in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        ::testing::TestPartResultArray echecs;
        bool arrete = false;
        {
            // Failures raised inside this block go into echecs instead of failing this test. The
            // block closes before the checks below, so those checks report normally.
            const ::testing::ScopedFakeTestPartResultReporter intercepte(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &echecs);
            try {
                c.cherche();
            } catch (const EnfantIntrouvable&) {
                arrete = true;
            }
        }
        EXPECT_TRUE(arrete);
        ASSERT_EQ(echecs.size(), 1);
        EXPECT_TRUE(echecs.GetTestPartResult(0).nonfatally_failed());
        EXPECT_THAT(echecs.GetTestPartResult(0).message(), ::testing::HasSubstr(c.message));
    }
}

}  // namespace
