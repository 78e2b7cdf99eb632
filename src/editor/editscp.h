#pragma once

// The script editor: Init reads the dialogue window's script text through the
// core's editor reader into three phrase lists and two sorted list boxes; the
// pages edit them (rules in editor/pages.h); Result writes them back through
// the core's writer, only after "OK". Hidden between uses, so boxes persist.

#include <QDialog>
#include <cstdint>

#include "text/linelist.h"

class Cp1252PlainTextEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TEditScp : public QDialog {
    Q_OBJECT
public:
    explicit TEditScp(QWidget* parent = nullptr);

    void Init(const LineList& script);
    // Replaces the script text after "OK" and says whether it did.
    bool Result(LineList& script);

    void Lit2();
    void Ecrit2();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void FormShow();
    void FormResize();
    void PageControl1Change();

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();

    // Key: a virtual key code (33 Page Up, 34 Page Down). Never consumes it.
    void Memo1KeyDown(quint16 key, Qt::KeyboardModifiers shift);
    void Memo2KeyDown(quint16 key, Qt::KeyboardModifiers shift);
    void Memo3KeyDown(quint16 key, Qt::KeyboardModifiers shift);
    // True when the character was consumed.
    bool Edit6KeyPress(QChar key);
    bool Edit8KeyPress(QChar key);
    void ListBox1Click();
    void ListBox2Click();

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12;
    QLabel *Label14, *Label15, *Label16;
    Cp1252PlainTextEdit *Memo1, *Memo2, *Memo3;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QListWidget *ListBox1, *ListBox2;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The close box counts as "Annuler".
    void reject() override;

private:
    enum class Page { Debut, Corps, Fin };
    void Stocke(Page page);
    void Montre(Page page);
    void MetCompteur(Page page);
    void Precedent(Page page);
    void Suivant(Page page);
    void Ajoute(Page page);
    void Supprime(Page page);

    void AjouteMot(QLineEdit* edit, bool& ajout);
    bool EntreeMot(QChar key, QLineEdit* edit, QListWidget* liste, bool& ajout);
    void SelectionMot(QLineEdit* edit, QListWidget* liste, bool& ajout);
    void SupprimeMot(QListWidget* liste);
    void MontrePageDebut();

    bool Valide = false;
    LineList Lignes;
    LineList Debuts;
    LineList Corps;
    LineList Fins;
    int32_t PosDebut = 0;
    int32_t PosCorps = 0;
    int32_t PosFin = 0;
    bool AjoutPositif = false;
    bool AjoutNegatif = false;

    // Set while the program itself changes the page or a list's selection,
    // which the user's handlers must not see.
    bool parProgramme_ = false;
};
