#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

#include "help/helpfile.h"
#include "shell/services.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

// The help window: a non-modal viewer of "Vocarel.hlp" (format in helpfile.h).
// It reads the file again at every help command, so an edited file shows at
// once; the pages it shows come from HelpFile::html, the keyword list from
// HelpFile::search on what is typed in Cle.
class HelpWindow : public QDialog, public HelpEngine {
    Q_OBJECT
public:
    // Folders searched for "Vocarel.hlp" when the file set by setHelpFile is
    // missing, in order (by default the installed data folder, and the
    // source data folder when the program runs from its build tree).
    explicit HelpWindow(QWidget* parent = nullptr, QStringList fallbackFolders = defaultDataFolders());

    void setHelpFile(const QString& path) override;
    void contents() override;
    void search(const QString& keyword) override;
    void helpOnHelp() override;
    void context(int number) override;

    static QStringList defaultDataFolders();
    // The file actually read by the last command (empty when none was found).
    QString fileInUse() const { return Utilise; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Charge();
    void Affiche(const HelpFile& file, const HelpTopic& topic, bool remember = true);
    void AfficheMessage(const QString& text);
    void AfficheSujet(const QString& id);
    void Ouvre();
    void CleChange(const QString& text);
    void CleValide();
    void BoutonPrecedentClick();
    void BoutonAfficherClick();

    QStringList Secours;
    QString Chemin;
    QString Utilise;
    std::optional<HelpFile> Fichier;
    HelpFile Interne;  // the help on using help, for when the file has none
    QString Erreur;
    std::vector<HelpIndexEntry> Trouves;
    QStringList Historique;  // ids of the topics shown, the current one last

    QLineEdit* Cle;
    QListWidget* Index;
    QTextBrowser* Page;
    QPushButton* BoutonSommaire;
    QPushButton* BoutonPrecedent;
    QPushButton* BoutonAide;
    QPushButton* BoutonAfficher;
    QPushButton* BoutonFermer;
};
