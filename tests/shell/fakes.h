#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>

#include "shell/parole.h"
#include "shell/services.h"

// Test doubles for the seams: they record what a person would have seen and
// answer what a person would have answered. A box or dialog that the test did
// not look at or script fails it: an unexpected error never passes unnoticed.

// What was shown of one kind. Reading it is how a test says it expected what
// it read; anything shown after the last read fails the test at the end.
class Shown {
public:
    explicit Shown(const char* kind) : kind_(kind) {}
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    ~Shown() {
        for (qsizetype i = seen_; i < list_.size(); ++i)
            ADD_FAILURE() << "unexpected " << kind_ << ": " << list_[i].toStdString();
    }
    const QStringList& operator()() const {
        seen_ = list_.size();
        return list_;
    }
    void add(const QString& text) { list_ << text; }
    void clear() { list_.clear(), seen_ = 0; }

private:
    const char* kind_;
    QStringList list_;
    mutable qsizetype seen_ = 0;
};

class FakeMessages : public Messages {
public:
    void information(QWidget*, const QString& text) override { informations.add(text); }
    void error(QWidget*, const QString& text, const QString& detail = QString()) override {
        errors.add(text);
        details << detail;
    }
    // Answers from the queue. Unscripted, a box that offers "No" gets it (a
    // person who keeps nothing new, so a test that answers nothing writes
    // nothing); any other unscripted question fails the test.
    int question(QWidget*, const QString& text, QMessageBox::StandardButtons buttons) override {
        questions << text;
        if (answers.empty()) {
            if (buttons.testFlag(QMessageBox::No)) return QMessageBox::No;
            ADD_FAILURE() << "unscripted question: " << text.toStdString();
            return QMessageBox::NoButton;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Offers are answered from their own queue (true: the offered action is
    // taken); an unscripted offer fails the test.
    bool offer(QWidget*, const QString& text, const QString& action) override {
        offers.add(text + QStringLiteral(" [") + action + QLatin1Char(']'));
        if (offerAnswers.empty()) {
            ADD_FAILURE() << "unscripted offer: " << text.toStdString();
            return false;
        }
        const bool answer = offerAnswers.front();
        offerAnswers.pop_front();
        return answer;
    }
    Shown informations{"information box"};
    Shown offers{"offer"};  // "text [action]"
    std::deque<bool> offerAnswers;
    Shown errors{"error box"};
    QStringList details;  // one per error, empty when it had none
    QStringList questions;
    std::deque<int> answers;
};

class FakeFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget*, const QString& filter) override {
        filters << filter;
        return next(openAnswers, "open");
    }
    std::optional<QString> openFileIn(QWidget* parent, const QString& filter,
                                      const QString& folder) override {
        folders << folder;
        return openFile(parent, filter);
    }
    // A person who types the name as it is queued, the extension left to the program.
    std::optional<QString> saveFileOfType(QWidget*, const QString& filter, QString* chosenType,
                                          const QString& proposed) override {
        filters << filter;
        proposals << proposed;
        ++saveCalls;
        if (chosenType) *chosenType = typeAnswers.empty() ? QString() : typeAnswers.front();
        if (!typeAnswers.empty()) typeAnswers.pop_front();
        return next(saveAnswers, "save");
    }
    // Each dialog takes the next answer; std::nullopt is a cancel. A dialog
    // with no answer queued fails the test.
    std::deque<std::optional<QString>> openAnswers, saveAnswers;
    std::deque<QString> typeAnswers;  // the file type left chosen; empty queue: none known
    QStringList filters;
    QStringList folders;    // the starting folder of each openFileIn
    QStringList proposals;  // the name each save box offered
    int saveCalls = 0;

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers, const char* kind) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << kind << " file dialog";
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Shows the dialog, lets the scripted person act on it, and returns the
// dialog's result; a dialog that no person was scripted for fails the test. A dialog the person left open is
// rejected and hidden, as if its close box had been used, so no window outlives a test.
class FakeModalRunner : public ModalRunner {
public:
    using Person = std::function<void(QDialog&)>;
    int run(QDialog& dialog) override {
        ++runs;
        QPointer<QWidget> previous = QApplication::activeWindow();
        dialog.setResult(0);
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
        if (people.empty()) {
            ADD_FAILURE() << "unexpected window: " << dialog.objectName().toStdString();
        } else {
            Person person = std::move(people.front());
            people.pop_front();
            person(dialog);
        }
        QApplication::processEvents();
        if (dialog.isVisible()) dialog.close();
        if (dialog.isVisible()) dialog.hide();
        // As after a real modal window, the window that opened it is active again.
        if (previous && previous->isVisible()) {
            previous->activateWindow();
            (void)QTest::qWaitForWindowActive(previous);
        }
        return dialog.result();
    }
    std::deque<Person> people;
    int runs = 0;
};

// Types any text, accents and characters outside Latin-1 included, as a
// keyboard would deliver it (QTest::keyClicks only knows Latin-1): one key
// per character, an emoji being one character of two UTF-16 units.
inline void typeText(QWidget* widget, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString key = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(widget, &release);
    }
}

// The tip on screen (a box's word on a refused character), taken down at once
// so that no window outlives the test; empty when none is shown.
inline QString takeToolTip() {
    if (!QToolTip::isVisible()) return QString();
    const QString text = QToolTip::text();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel")) w->hide();
    return text;
}

// What a tip or an AutoText label shows of a text: Qt reads it as rich text
// when it looks like markup.
inline QString shownText(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Records what was asked of the help engine.
class FakeHelp : public HelpEngine {
public:
    void setHelpFile(const QString& path) override { file = path; }
    void contents() override { calls << QStringLiteral("contents"); }
    void search(const QString& keyword) override { calls << QStringLiteral("search:") + keyword; }
    void helpOnHelp() override { calls << QStringLiteral("helpOnHelp"); }
    void context(int number) override { calls << QStringLiteral("context:%1").arg(number); }
    QString file;
    QStringList calls;
};

// Records what the dialogue window asked the voice to say.
class FakeParole : public Parole {
public:
    void dit(const QString& phrase) override { dits << phrase; }
    void tais() override { ++silences; }
    QStringList dits;
    int silences = 0;
};

// Every window test ends with no window left open.
inline void expectNoWindowLeftOpen() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString() << " left open";
}

// A temporary folder made current for the life of a test, as the program runs
// in its start folder; the runner's own folder is given back afterwards.
class ScopedCurrentFolder {
public:
    ScopedCurrentFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~ScopedCurrentFolder() { QDir::setCurrent(previous_); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The user's home folder ($HOME) in a temporary folder for the life of a
// test, with no Documents folder until the test makes one.
class ScopedHome {
public:
    ScopedHome() : previous_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(dir_.path())); }
    ~ScopedHome() { qputenv("HOME", previous_); }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// The user's settings (QSettings) read and written in a temporary folder for
// the life of a test; afterwards, in the test program's own folder
// (XDG_CONFIG_HOME, set by its main), never in the user's. The program finds
// its settings file through XDG_CONFIG_HOME; QSettings' own path is set too.
class ScopedSettingsFolder {
public:
    ScopedSettingsFolder() : previous_(qEnvironmentVariable("XDG_CONFIG_HOME")) { setPath(dir_.path()); }
    ~ScopedSettingsFolder() { setPath(previous_); }
    ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
    ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // The settings from now on in `path`, which need not be a folder.
    static void setPath(const QString& path) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};
