#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>

namespace tyvarin {

// A single-line text box with the two events the window handles: a key press
// that may replace or cancel the typed character, and the loss of the focus to
// another control of the window. It never holds a CR or LF: they are removed
// whenever the text changes, however they came in.
class Textfeld final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Textfeld)

public:
    // Gets the typed character; returns it, a replacement, or QChar() to cancel it.
    // A character beyond the 16-bit range arrives as U+FFFD.
    using TastenFilter = std::function<QChar(QChar)>;

    explicit Textfeld(QWidget* parent = nullptr);
    void setTastenFilter(TastenFilter filter) { filter_ = std::move(filter); }

signals:
    void fokusVerloren();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The typed text after the filter; backspace stands as U+0008.
    QString gefiltert(const QString& getippt) const;

    TastenFilter filter_;
};

// A multi-line text box that keeps its text as the program holds it: lines ended
// by carriage return and line feed, each counted as a character. The widget shows
// the same text; appending is linear in the appended length. Appended text reaches
// the screen at the next turn of the event loop (or at anzeigen()), in one piece:
// a run appends a line per iteration, faster than anyone can read them.
class Mehrzeilenfeld final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Mehrzeilenfeld)

public:
    explicit Mehrzeilenfeld(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void anhaengen(const QString& text);
    // Shows what was appended and not yet shown.
    void anzeigen();

protected:
    bool event(QEvent* event) override;
    // Only text is pasted or dropped: an empty clipboard or one without text
    // inserts nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void nachBenutzerAenderung();

    QString text_;
    QString ausstehend_; // appended, not yet shown
    bool angefordert_ = false;
    bool eigeneAenderung_ = false;
};

// A push button that takes the focus when its access key is pressed, so that the
// field that had the focus runs its focus-lost check before the click.
class Befehlsknopf final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Befehlsknopf)

public:
    explicit Befehlsknopf(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

// An option button of an exclusive group. The Tab key stops once at a group,
// at its selected button, as one expects of an option group; the arrow keys
// move between its buttons.
class Optionsfeld final : public QRadioButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Optionsfeld)

public:
    explicit Optionsfeld(const QString& text, QWidget* parent = nullptr);
    // Buttons of a group whose members stand apart in the tab order keep their own stops.
    void setEinzelStopp(bool einzeln) { einzelStopp_ = einzeln; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool einzelStopp_ = false;
};

// A line decoration between two end points given in pixels of its container.
class Linie final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Linie)

public:
    explicit Linie(QWidget* parent = nullptr);
    void setEndpunkte(QPointF a, QPointF b);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF a_;
    QPointF b_;
};

} // namespace tyvarin
