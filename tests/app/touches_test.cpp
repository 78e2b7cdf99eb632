// The keys of every window: no two access keys (Alt and the underlined
// letter) or shortcuts alike among what a window shows at one time. The
// dialogue window lives in the frame, so its pages share the frame's keys:
// the menus' letters, F2, Ctrl+O, Ctrl+S, Alt+X, Ctrl+C, Ctrl+V.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <map>

#include "app/mainform.h"
#include "app/produit.h"
#include "app/programme.h"
#include "editor/editscp.h"
#include "editor/verificateurwindow.h"
#include "history/entretienpasse.h"
#include "history/progres.h"
#include "scores/palmareswindow.h"
#include "shell/enfant.h"
#include "speech/voix.h"
#include "utilities/calculatorwindow.h"
#include "utilities/calendarwindow.h"
#include "utilities/clockwindow.h"

namespace {

struct Touche {
    QString qui;  // what holds it, for the message
};

using Touches = std::multimap<QString, Touche>;  // by key, "Alt+F"

void ajoute(Touches& touches, const QKeySequence& cle, const QString& qui) {
    if (!cle.isEmpty()) touches.insert({cle.toString(QKeySequence::PortableText), {qui}});
}

QString nom(const QObject* o, const QString& texte) {
    return QStringLiteral("%1 \"%2\"").arg(o->objectName(), texte);
}

// The keys that work in the window now: those of its visible widgets.
Touches touchesVisibles(QWidget* fenetre) {
    Touches touches;
    QSet<const QAction*> vues;  // an action of the menu is also the window's
    const auto raccourcis = [&](const QAction* a) {
        if (vues.contains(a)) return;
        vues.insert(a);
        for (const QKeySequence& cle : a->shortcuts()) ajoute(touches, cle, nom(a, a->text()));
    };
    auto actif = [fenetre](const QWidget* w) { return w->window() == fenetre && w->isVisible(); };
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (!actif(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            ajoute(touches, QKeySequence::mnemonic(b->text()), nom(b, b->text()));
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            ajoute(touches, QKeySequence::mnemonic(l->text()), nom(l, l->text()));
        if (auto* g = qobject_cast<QGroupBox*>(w))
            ajoute(touches, QKeySequence::mnemonic(g->title()), nom(g, g->title()));
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                ajoute(touches, QKeySequence::mnemonic(t->tabText(i)), nom(t, t->tabText(i)));
        if (auto* barre = qobject_cast<QMenuBar*>(w))
            for (QAction* titre : barre->actions()) {
                ajoute(touches, QKeySequence::mnemonic(titre->text()), nom(barre, titre->text()));
                if (titre->menu())
                    for (const QAction* a : titre->menu()->actions()) raccourcis(a);
            }
        else
            for (const QAction* a : w->actions()) raccourcis(a);
    }
    for (QShortcut* s : fenetre->findChildren<QShortcut*>())
        if (auto* w = qobject_cast<QWidget*>(s->parent()); w && actif(w))
            ajoute(touches, s->key(), nom(s, s->key().toString()));
    return touches;
}

// Keys taken twice: two menus of one letter open in turn, so a second letter
// typed after them lands in whichever happens to be open.
QStringList doublons(const Touches& touches) {
    QStringList out;
    for (auto it = touches.begin(); it != touches.end();) {
        const auto fin = touches.upper_bound(it->first);
        QStringList quis;
        for (auto i = it; i != fin; ++i) quis << i->second.qui;
        if (quis.size() > 1) out << it->first + QStringLiteral(": ") + quis.join(QStringLiteral(", "));
        it = fin;
    }
    return out;
}

// The letters of one opened menu, and of its submenus each opened in turn.
QStringList doublonsMenu(QMenu& menu) {
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    Touches lettres;
    std::vector<QMenu*> sousMenus;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        ajoute(lettres, QKeySequence::mnemonic(a->text()), nom(a, a->text()));
        if (QKeySequence::mnemonic(a->text()).isEmpty())
            lettres.insert({QStringLiteral("(aucune)"), {nom(a, a->text())}});
        if (a->menu()) sousMenus.push_back(a->menu());
    }
    QStringList out = doublons(lettres);
    for (const auto& [cle, t] : lettres)
        if (cle == QLatin1String("(aucune)")) out << menu.title() + QStringLiteral(": sans lettre: ") + t.qui;
    for (QMenu* sous : sousMenus) out << doublonsMenu(*sous);
    menu.hide();
    return out;
}

// Every page of every stack of the window, one stack at a time.
QStringList doublonsFenetre(QWidget* fenetre) {
    fenetre->show();
    QApplication::processEvents();
    QStringList out = doublons(touchesVisibles(fenetre));
    for (QStackedWidget* pile : fenetre->findChildren<QStackedWidget*>()) {
        const int avant = pile->currentIndex();
        for (int page = 0; page < pile->count(); ++page) {
            pile->setCurrentIndex(page);
            QApplication::processEvents();
            for (const QString& d : doublons(touchesVisibles(fenetre)))
                if (!out.contains(d)) out << d;
        }
        pile->setCurrentIndex(avant);
    }
    fenetre->hide();
    return out;
}

class TouchesTest : public ProgrammeTest {};

// Alt and one letter open one menu, and a letter then picks one command of it.
TEST_F(TouchesTest, EveryMenuHasItsOwnLetterAndEachCommandOneInItsMenu) {
    ecritScript(kScriptSimple);
    start();
    auto* barre = app->MainForm->menuBar();
    Touches titres;
    int menus = 0;
    QStringList d;
    for (QAction* titre : barre->actions()) {
        ajoute(titres, QKeySequence::mnemonic(titre->text()), nom(barre, titre->text()));
        if (QMenu* menu = titre->menu()) {
            ++menus;
            d << doublonsMenu(*menu);
        }
    }
    d << doublons(titres);
    EXPECT_EQ(static_cast<int>(titres.size()), menus);  // each menu has a letter
    EXPECT_TRUE(d.isEmpty()) << d.join(QStringLiteral("\n  ")).toStdString();
}

TEST_F(TouchesTest, NoWindowGivesOneKeyTwoMeanings) {
    ecritScript({"Recruteur", "0 - Bonjour [TITRE].", "\\*", "0 - motiv/Pourquoi avez-vous choisi ce poste ?",
                 "\\*", "0 - Merci.", "\\*", "0 - motiv", "\\*", "0 - paresse", "\\*"});
    start();
    // The frame's own keys are there, so that a clash with them is seen.
    const Touches cadre = touchesVisibles(app->MainForm.get());
    for (const char* cle : {"Alt+F", "Alt+E", "F2", "Ctrl+O", "Ctrl+S", "Alt+X", "Ctrl+C", "Ctrl+V"})
        EXPECT_GE(cadre.count(QString::fromLatin1(cle)), 1u) << cle;

    // The Bilan page's buttons are shown when there is a summary to act on.
    commence();
    repond(QStringLiteral("Une réponse assez longue et motivée"));
    action("Terminerdialogue1")->trigger();

    // Windows built on first use are built here, each once.
    QWidget* const fenetres[] = {app->MainForm.get(),
                                 &*app->AboutBox,
                                 &*app->Nouveau,
                                 &*app->EditScp,
                                 &*app->Calendrier,
                                 &*app->Horloge,
                                 &*app->Pocket,
                                 &*app->Meilleurs,
                                 &*app->Voix,
                                 &*app->Progres,
                                 &enfant<TEntretienPasse>(app->Progres, "EntretienPasse"),
                                 &*app->Verification};
    for (QWidget* fenetre : fenetres) {
        const QStringList d = fenetre == app->MainForm.get() ? doublons(cadre) + doublonsFenetre(fenetre)
                                                             : doublonsFenetre(fenetre);
        EXPECT_TRUE(d.isEmpty()) << fenetre->objectName().toStdString() << ":\n  "
                                 << d.join(QStringLiteral("\n  ")).toStdString();
    }
    app->MainForm->show();
}

}  // namespace
