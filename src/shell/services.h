#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

// Seams between the windows and what a test must answer in place of a person.
// Each window receives the services it needs when it is built.

class Messages {
public:
    virtual ~Messages() = default;
    // An information box with an OK button, under the application title.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // The standard error box: the message (full stop rule already applied by
    // showError), the application title, a stop icon and OK. The detail, when
    // not empty, is shown under the message: why it happened.
    virtual void error(QWidget* parent, const QString& text, const QString& detail = QString()) = 0;
    // A question under the application title with the given buttons; returns
    // the button chosen (a QMessageBox::StandardButton).
    virtual int question(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) = 0;
    // An information that offers one way forward, a button named `action`
    // beside Annuler: true when the person takes it.
    virtual bool offer(QWidget* parent, const QString& text, const QString& action) = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A file name, or nothing when the user cancels. The filter is in Qt's
    // form, e.g. "Fichiers dialogue (*.dia);;Fichiers script (*.scp)".
    virtual std::optional<QString> openFile(QWidget* parent, const QString& filter) = 0;
    // The same, the box starting in `folder`.
    virtual std::optional<QString> openFileIn(QWidget* parent, const QString& filter,
                                              const QString& folder) = 0;
    // A save name: a name typed without an extension takes the chosen type's,
    // the box asks before replacing a file, and *chosenType gets the filter
    // entry left chosen (empty when not known). The box offers `proposed`, a
    // file name without folder (none when empty), in DossierEnregistrement().
    virtual std::optional<QString> saveFileOfType(QWidget* parent, const QString& filter, QString* chosenType,
                                                  const QString& proposed) = 0;
};

// Shows a modal window and returns its result when it closes.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int run(QDialog& dialog) = 0;
};

// Our help engine, on the help file of the start directory.
class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    virtual void setHelpFile(const QString& path) = 0;
    virtual void contents() = 0;
    virtual void search(const QString& keyword) = 0;
    virtual void helpOnHelp() = 0;
    virtual void context(int number) = 0;
};

// The real implementations. Message boxes show their text as it is, never as
// HTML: a name or a system error may hold "<".
class BoxMessages : public Messages {
public:
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text, const QString& detail = QString()) override;
    int question(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) override;
    bool offer(QWidget* parent, const QString& text, const QString& action) override;
};

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget* parent, const QString& filter) override;
    std::optional<QString> openFileIn(QWidget* parent, const QString& filter, const QString& folder) override;
    std::optional<QString> saveFileOfType(QWidget* parent, const QString& filter, QString* chosenType,
                                          const QString& proposed) override;
};

class ExecModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override;
};

// The standard error box text: a full stop is added when the last character
// sorts after "." (letters and digits do).
QString errorBoxText(const QString& message);

// Runs one handler; any exception it raises is shown in the standard error
// box, so none crosses Qt's event loop. Returns false when it threw. settle,
// which must not throw, then brings the window up to date whether or not the
// handler threw, so that the box stands over the state the failed step left.
bool guarded(Messages& messages, QWidget* parent, const std::function<void()>& handler,
             const std::function<void()>& settle = {});
