/*
 * A clock dialog: while the window is shown, Timer1 rewrites the time and date labels from the
 * ClockReader once a second. The user picks a field with the radio buttons, and SpinButton1 steps
 * it in the label text. "Set" toggles Reglage: the first press freezes the labels, and the second
 * reads them back, converts them to UTC and passes them to the ClockSetter. While the answer is
 * pending, EnAttente is true and "Set" is disabled; FinModifie enables it again and reports any
 * refusal through messages_.
 */
#include "utilities/clockwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/guard.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "text/cp1252.h"
#include "utilities/calendar.h"
#include "utilities/spinbutton.h"

namespace {

constexpr int kTickMs = 1000;

// The Window colour fills the background only because autoFillBackground is set; WindowText
// colours the text.
void paint(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* displayBox(QWidget* parent, const QString& name, const QString& sample) {
    auto* label = new QLabel(sample, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(2);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    font.setBold(true);
    label->setFont(font);
    paint(label, QColor(0xC0, 0xC0, 0xC0), Qt::black);
    return label;
}

}  // namespace

THorloge::THorloge(Messages& messages, ClockReader& reader, ClockSetter& setter, QWidget* parent)
    : QDialog(parent), messages_(messages), reader_(reader), setter_(setter) {
    setObjectName(QStringLiteral("Horloge"));
    setWindowTitle(QStringLiteral("Horloge"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(330, 168);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // rect() is taken after setFixedSize, so the panel covers the whole 330 by 168 window.
    Panel1->setGeometry(rect());
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    paint(Panel1, Qt::black, Qt::white);

    Label1 = displayBox(Panel1, QStringLiteral("Label1"), QStringLiteral("18:23:00"));
    Label1->setGeometry(14, 14, 156, 40);
    Label4 = new QLabel(Panel1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(14, 62, 156, 2);
    // A 2-pixel white bar between the time box and the date box.
    paint(Label4, Qt::white, Qt::white);
    Label2 = displayBox(Panel1, QStringLiteral("Label2"), QStringLiteral("20/10/1998"));
    Label2->setGeometry(14, 72, 156, 40);

    Label3 = new QLabel(QStringLiteral("QUORIN"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont logo(QStringLiteral("Arial"));
    logo.setPixelSize(20);
    logo.setBold(true);
    logo.setItalic(true);
    Label3->setFont(logo);
    Label3->setGeometry(14, 124, 156, 30);
    paint(Label3, Qt::black, Qt::white);

    RadioGroup1 = new QGroupBox(Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(186, 8, 72, 112);
    RadioGroup1->setFlat(true);
    paint(RadioGroup1, Qt::black, Qt::white);
    QFont bold = RadioGroup1->font();
    bold.setBold(true);
    RadioGroup1->setFont(bold);
    auto* column = new QVBoxLayout(RadioGroup1);
    column->setContentsMargins(8, 4, 4, 4);
    column->setSpacing(2);
    items_ = new QButtonGroup(this);
    // Ids 0 to 4 follow ClockField's order (Hour, Minute, Day, Month, Year), since Ajuste casts
    // checkedId straight to ClockField; no button starts checked.
    const char* names[] = {"Hr", "Mn", "Jo", "Mo", "An"};
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(names[i]), RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1_") + QString::fromLatin1(names[i]));
        column->addWidget(item);
        items_->addButton(item, i);
    }

    SpinButton1 = new SpinButton(Panel1);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(272, 14, 22, 40);
    SpinButton1->setPalette(QApplication::palette());  // dark arrows on light keys, not the panel's colours

    Button2 = new QPushButton(QStringLiteral("Set"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(258, 62, 52, 26);

    Button1 = new QPushButton(QStringLiteral("Fermer"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(238, 126, 76, 28);

    for (QPushButton* button : {Button1, Button2}) button->setAutoDefault(false);

    // Tab runs from "Fermer" through the five radio buttons and the spin button to "Set".
    QWidget::setTabOrder(Button1, items_->button(0));
    for (int i = 1; i < 5; ++i) QWidget::setTabOrder(items_->button(i - 1), items_->button(i));
    QWidget::setTabOrder(items_->button(4), SpinButton1);
    QWidget::setTabOrder(SpinButton1, Button2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);

    connectGuarded(messages_, Timer1, &QTimer::timeout, this, &THorloge::Timer1Timer);
    connectGuarded(messages_, SpinButton1, &SpinButton::upClick, this, &THorloge::SpinButton1UpClick);
    connectGuarded(messages_, SpinButton1, &SpinButton::downClick, this, &THorloge::SpinButton1DownClick);
    connectGuarded(messages_, Button2, &QPushButton::clicked, this, &THorloge::Button2Click);
    connectGuarded(messages_, Button1, &QPushButton::clicked, this, &THorloge::Button1Click);
}

void THorloge::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Button1->setFocus(Qt::ActiveWindowFocusReason);
    FormActivate();
}

void THorloge::hideEvent(QHideEvent* event) {
    // No ticks while hidden; showing the window again restarts the timer through FormActivate.
    FormDeactivate();
    QDialog::hideEvent(event);
}

void THorloge::FormActivate() {
    Timer1->start();
    Timer1Timer();
    // Each show also leaves setting mode, so the next press of "Set" freezes the labels again.
    Reglage = false;
}

void THorloge::FormDeactivate() { Timer1->stop(); }

void THorloge::Timer1Timer() {
    // One reading for both texts, so that midnight cannot pair the old time with the new date.
    const ClockTime now = reader_.now();
    Label1->setText(toQString(Clock::timeText(now)));
    Label2->setText(toQString(Clock::dateText(now)));
}

void THorloge::Ajuste(int direction) {
    const int item = items_->checkedId();
    // checkedId is -1 while no field is chosen, and then a spin click does nothing.
    if (item < 0) return;
    const auto field = static_cast<ClockField>(item);
    // Hour and minute are in the time label, the other three fields in the date label; while the
    // timer runs, the next tick rewrites the edited label from the clock.
    QLabel* label = field == ClockField::Hour || field == ClockField::Minute ? Label1 : Label2;
    label->setText(toQString(Clock::stepField(fromQString(label->text()), field, direction)));
}

void THorloge::SpinButton1UpClick() { Ajuste(1); }

void THorloge::SpinButton1DownClick() { Ajuste(-1); }

void THorloge::Button2Click() {
    Reglage = !Reglage;
    // Modifie reads the labels while they still show the edited values; start does not tick at
    // once, so they stay until the next second.
    if (!Reglage) Modifie();
    if (Reglage)
        Timer1->stop();
    else
        Timer1->start();
}

void THorloge::Modifie() {
    const ClockTime shown = Clock::shownTime(fromQString(Label1->text()), fromQString(Label2->text()));
    // The date is checked before localToUtc so that the refusal names it: "31/04/2024" gives
    // "…changée : le 31/04/2024 n'existe pas."
    if (!Calendar::isPossibleDate(shown.year, shown.month, shown.day))
        return Refus("le " + Clock::dateText(shown) + Cp1252::fromUtf8(" n'existe pas"));
    const auto utc = Clock::localToUtc(shown);
    // The date being possible here, nothing from localToUtc means a time field is out of range or
    // mktime could not place the moment.
    if (!utc)
        return Refus(Cp1252::fromUtf8("l'heure ") + Clock::timeText(shown) +
                     Cp1252::fromUtf8(" n'existe pas"));

    // Set before the call: an answer known at once runs FinModifie inside setUtc and clears the
    // flag again.
    EnAttente = true;
    // The QPointer drops an answer that comes after the window is destroyed.
    setter_.setUtc(*utc, [self = QPointer<THorloge>(this)](const std::optional<std::string>& refusal) {
        if (self) guarded(self->messages_, self, [&] { self->FinModifie(refusal); });
    });
    // An answer known at once leaves "Set" as it was.
    if (EnAttente) {
        // Read before disabling, which moves the focus; FocusPendantAttente keeps where it went
        // only when "Set" had it.
        const bool avaitFocus = focusWidget() == Button2;
        Button2->setEnabled(false);
        FocusPendantAttente = avaitFocus ? focusWidget() : nullptr;
    }
}

void THorloge::FinModifie(const std::optional<std::string>& refusal) {
    EnAttente = false;
    // "Set" is disabled only on the waiting path, so an answer known at once skips the focus
    // handling.
    if (!Button2->isEnabled()) {
        Button2->setEnabled(true);
        // Disabling moved the focus on from "Set"; it comes back unless the
        // user has moved it since.
        if (FocusPendantAttente && focusWidget() == FocusPendantAttente)
            Button2->setFocus(Qt::OtherFocusReason);
        FocusPendantAttente = nullptr;
    }
    // A success, which comes as nothing, shows no message.
    if (refusal) Refus(*refusal);
}

void THorloge::Refus(const std::string& pourquoi) {
    // Telling the refusal keeps the user from believing the clock was set.
    messages_.information(
        this, toQString(Cp1252::fromUtf8("L'heure de l'ordinateur n'a pas été changée : ") + pourquoi + "."));
}

void THorloge::Button1Click() { close(); }

void THorloge::FormKeyPress(char key) {
    if (key == 27) close();
}

void THorloge::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return QDialog::keyPressEvent(event);
    // Escape closes from the window itself and from "Fermer" only.
    QWidget* focus = focusWidget();
    // Escape with the focus on a radio button, the spin button or "Set" is taken here without
    // closing, because QDialog's own Escape handling is never reached.
    if (!focus || focus == this || focus == Button1) FormKeyPress(27);
}
