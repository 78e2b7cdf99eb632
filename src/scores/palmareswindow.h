#pragma once

// TMeilleurs shows the best-scores table. It binds no core object of its own:
// the frame copies each entry of its Palmares into one row through Init
// (RemplitMeilleurs does all ten), and nothing flows back to the table.

#include <QDialog>
#include <array>
#include <string>

class Palmares;
class QFrame;
class QLabel;
class QPushButton;

class TMeilleurs : public QDialog {
    Q_OBJECT
public:
    explicit TMeilleurs(QWidget* parent = nullptr);

    // Row 1 (top) to 10: the name goes to Label{2*row-1}, the score to
    // Label{2*row}. Any other row changes nothing. Texts are Windows-1252.
    void Init(const std::string& name, const std::string& score, int row);

    void Button1Click();

private:
    QFrame* Panel1;
    QPushButton* Button1;
    std::array<QLabel*, 20> Labels;  // Labels[0] is Label1
};

// Top10: the ten rows from the table, rank 1 in row 1.
void RemplitMeilleurs(TMeilleurs& meilleurs, const Palmares& palmares);
