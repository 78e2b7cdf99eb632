/*
 * A dialog around Calculatrice: a display strip and twenty numbered buttons, with each click sent
 * through Pas into one Calculatrice step and the machine's display text shown afterwards. An event
 * filter on the dialog and on every button catches typed keys, maps them with
 * Calculatrice::boutonDuCaractere and clicks the matching button, so keys and the mouse share one
 * path. Each showing that is not spontaneous clears the calculator and puts the focus on "=".
 * Escape closes the dialog by reject() from any button.
 */
#include "utilities/calculatorwindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "shell/guard.h"
#include "shell/qtext.h"

namespace {

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kRed(0xFF, 0x00, 0x00);

// Without setAutoFillBackground, the palette's Window colour is not painted behind a plain QFrame
// or QLabel.
void fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The display keeps its whole text; when the text is longer than the window,
// the latest characters stay in view, as on a pocket calculator.
class Afficheur : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        const QRect area = contentsRect();
        const QFontMetrics metrics = fontMetrics();
        QPainter painter(this);
        painter.setClipRect(area);
        // The text is drawn so that its right end meets the right edge of the contents rectangle.
        // A text wider than that rectangle starts at a negative x, and the clip cuts off its first
        // characters. The line box is centred vertically and the baseline sits one ascent below
        // its top. This painting ignores the label's own alignment setting.
        painter.drawText(area.right() + 1 - metrics.horizontalAdvance(text()),
                         area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent(), text());
    }
};

// Row and column are cells of the QGridLayout built in the constructor. In kPlaces, entry n must
// describe button n.
struct Place {
    const char* caption;
    int row, column;
};

// By button number: the grid of four rows, "Fermer" alone in the sixth column.
const Place kPlaces[20] = {
    {"0", 3, 1}, {"1", 2, 0}, {"2", 2, 1},   {"3", 2, 2},   {"4", 1, 0}, {"5", 1, 1},      {"6", 1, 2},
    {"7", 0, 0}, {"8", 0, 1}, {"9", 0, 2},   {",", 3, 0},   {"=", 3, 2}, {"+", 0, 3},      {"-", 1, 3},
    {"*", 2, 3}, {"/", 3, 3}, {"1/x", 0, 4}, {"sqr", 1, 4}, {"C", 2, 4}, {"Fermer", 3, 5},
};

// Tab order by button number: "1" to "9", "0", then the rest in order.
const int kTabOrder[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

}  // namespace

// CustomizeWindowHint with only the title, system-menu and close hints gives a title bar without
// minimize or maximize buttons.
TPocket::TPocket(Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      messages_(messages) {
    setObjectName(QStringLiteral("Pocket"));
    setWindowTitle(QStringLiteral("Calculatrice"));
    fill(this, kTeal);

    auto* strip = new QFrame(this);
    fill(strip, Qt::white);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(8, 8, 8, 8);
    stripLayout->setSpacing(10);

    auto* frame = new QFrame(strip);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(3);
    fill(frame, kNavy);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(4, 4, 4, 4);

    Label1 = new Afficheur(frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fill(Label1, kSilver);
    Label1->setContentsMargins(6, 0, 6, 0);
    QFont digits = Label1->font();
    digits.setPointSizeF(digits.pointSizeF() * 1.5);
    digits.setBold(true);
    Label1->setFont(digits);
    // A long entry must not widen the window: its start is clipped instead.
    Label1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Label1->setMinimumSize(180, 34);
    frameLayout->addWidget(Label1);
    stripLayout->addWidget(frame, 1);

    Label2 = new QLabel(strip);
    Label2->setObjectName(QStringLiteral("Label2"));
    fill(Label2, kRed);
    Label2->setFixedSize(56, 14);
    stripLayout->addWidget(Label2, 0, Qt::AlignVCenter);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    // Button numbers match Calculatrice::Bouton, so FormKeyPress can index Button directly with
    // boutonDuCaractere's result.
    for (int n = 0; n < 20; ++n) {
        auto* b = new QPushButton(QString::fromLatin1(kPlaces[n].caption), this);
        b->setObjectName(QStringLiteral("Button%1").arg(n));
        // Fermer is wider than the other buttons, and column 5 gets the same minimum width so that
        // it holds that button.
        b->setFixedSize(n == Calculatrice::BoutonFermer ? 74 : 44, 30);
        // Key presses go to the focused button and not to the dialog, so every button needs the
        // dialog as its filter.
        b->installEventFilter(this);
        grid->addWidget(b, kPlaces[n].row, kPlaces[n].column);
        Button[static_cast<std::size_t>(n)] = b;
    }
    grid->setColumnMinimumWidth(5, 74);
    // Each call links two neighbours of kTabOrder, so 20 buttons need 19 calls.
    for (int i = 0; i + 1 < 20; ++i)
        setTabOrder(Button[static_cast<std::size_t>(kTabOrder[i])],
                    Button[static_cast<std::size_t>(kTabOrder[i + 1])]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addLayout(grid);
    // SetFixedSize pins the dialog to its layout's size hint. Together with the Ignored horizontal
    // policy of Label1, a long entry never resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    installEventFilter(this);

    using Clic = void (TPocket::*)();
    // kClics[i] must be the handler of button i, because the loop below connects them by index.
    static constexpr Clic kClics[] = {
        &TPocket::Button0Click,  &TPocket::Button1Click,  &TPocket::Button2Click,  &TPocket::Button3Click,
        &TPocket::Button4Click,  &TPocket::Button5Click,  &TPocket::Button6Click,  &TPocket::Button7Click,
        &TPocket::Button8Click,  &TPocket::Button9Click,  &TPocket::Button10Click, &TPocket::Button11Click,
        &TPocket::Button12Click, &TPocket::Button13Click, &TPocket::Button14Click, &TPocket::Button15Click,
        &TPocket::Button16Click, &TPocket::Button17Click, &TPocket::Button18Click, &TPocket::Button19Click};
    for (std::size_t i = 0; i < std::size(kClics); ++i)
        connectGuarded(messages_, Button[i], &QPushButton::clicked, this, kClics[i]);
}

void TPocket::Pas(const std::function<void()>& step) {
    // The display shows where the machine stands, also after a step that
    // failed: the error box comes up over the new display.
    guarded(messages_, this, step, [this] { Label1->setText(toQString(Calcul.affichage())); });
}

void TPocket::Efface() {
    Pas([this] { Calcul.Efface(); });
    // The focus on "=" lets a key the filter passes through, such as Space, press "=", and Escape
    // reaches Button11KeyDown.
    Button[Calculatrice::BoutonEgal]->setFocus();
}

void TPocket::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing starts cleared; a window coming back from the task bar
    // keeps its state.
    if (!event->spontaneous()) FormActivate();
}

void TPocket::FormActivate() {
    guarded(messages_, this, [this] { Efface(); });
}

void TPocket::FormKeyPress(char key) {
    const int bouton = Calculatrice::boutonDuCaractere(key);
    // click() emits the clicked signal, so a typed key runs the same guarded handler as a mouse
    // click.
    if (bouton != Calculatrice::AucunBouton) Button[static_cast<std::size_t>(bouton)]->click();
}

void TPocket::Button11KeyDown(int key) {
    if (key == Qt::Key_Escape) reject();
}

// Typed characters go to the key map whichever button has the focus; what it
// does not map (Space, Enter, Tab) keeps its usual meaning.
bool TPocket::eventFilter(QObject* watched, QEvent* event) {
    // Events other than key presses fall to the base class.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape is consumed in every case, so QDialog's own Escape handling does not also run. On "="
    // it goes through Button11KeyDown, and elsewhere through the Fermer button. Both paths end in
    // reject().
    if (key->key() == Qt::Key_Escape) {
        if (watched == Button[Calculatrice::BoutonEgal])
            Button11KeyDown(key->key());
        else
            FormKeyPress('\x1b');
        return true;
    }
    const QString text = key->text();
    // Keys without exactly one character, such as arrows and modifiers, and unmapped characters
    // such as Enter and Tab are left to Qt.
    if (text.size() != 1) return false;
    const std::string character = fromQString(text);
    if (Calculatrice::boutonDuCaractere(character[0]) == Calculatrice::AucunBouton) return false;
    FormKeyPress(character[0]);
    return true;
}

// Buttons 0 to 9 each send their digit. Every handler wraps a single Calculatrice call in Pas.
void TPocket::Button0Click() {
    Pas([this] { Calcul.Chiffre(0); });
}
void TPocket::Button1Click() {
    Pas([this] { Calcul.Chiffre(1); });
}
void TPocket::Button2Click() {
    Pas([this] { Calcul.Chiffre(2); });
}
void TPocket::Button3Click() {
    Pas([this] { Calcul.Chiffre(3); });
}
void TPocket::Button4Click() {
    Pas([this] { Calcul.Chiffre(4); });
}
void TPocket::Button5Click() {
    Pas([this] { Calcul.Chiffre(5); });
}
void TPocket::Button6Click() {
    Pas([this] { Calcul.Chiffre(6); });
}
void TPocket::Button7Click() {
    Pas([this] { Calcul.Chiffre(7); });
}
void TPocket::Button8Click() {
    Pas([this] { Calcul.Chiffre(8); });
}
void TPocket::Button9Click() {
    Pas([this] { Calcul.Chiffre(9); });
}
void TPocket::Button10Click() {
    Pas([this] { Calcul.Virgule(); });
}
void TPocket::Button11Click() {
    Pas([this] { Calcul.Evalue(); });
}
void TPocket::Button12Click() {
    Pas([this] { Calcul.Operation('+'); });
}
void TPocket::Button13Click() {
    Pas([this] { Calcul.Operation('-'); });
}
void TPocket::Button14Click() {
    Pas([this] { Calcul.Operation('*'); });
}
void TPocket::Button15Click() {
    Pas([this] { Calcul.Operation('/'); });
}
void TPocket::Button16Click() {
    Pas([this] { Calcul.Inverse(); });
}
void TPocket::Button17Click() {
    Pas([this] { Calcul.Racine(); });
}
// C goes through Efface so that the focus also moves to "=". Fermer closes the dialog without a
// calculator step.
void TPocket::Button18Click() { Efface(); }
void TPocket::Button19Click() { reject(); }
