#pragma once
// The text entry field of the forms, with its length limit counted in bytes
// of the Japanese code page ("ｱﾝｶｰ" is 4 bytes, "アンカー" 8), the unit in
// which the stored records size their texts. Typing beyond the limit is
// refused; a text set from code is cut at the limit without splitting a
// double-byte character.

#include <QLineEdit>

#include <functional>

namespace tarvek::widgets {

class ByteLengthValidator;

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // < 0: no limit.
    void setMaxBytes(int maxBytes);
    int maxBytes() const;

    // Cut at the limit. (Hides QLineEdit::setText; a text reaching the box
    // another way is cut all the same, after one change signal too many.)
    void setText(const QString& text);

    // A form's check when the user leaves the box; true lets the focus go.
    using LeaveCheck = std::function<bool(TextBox&)>;
    void setLeaveCheck(LeaveCheck check) { leaveCheck_ = std::move(check); }

signals:
    // A key pressed in the box, before the box acts on it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ByteLengthValidator* validator_;
    LeaveCheck leaveCheck_;
};

} // namespace tarvek::widgets
