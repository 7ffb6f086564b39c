#pragma once
// "控除延長の解説": why the quantity dialog asks for a deducted length. Four
// lines and the figure of a crib frame whose top row of horizontal frames
// gets no drain-cut concrete (KaisetuKoujo.png in the CAD program's
// explanations folder, our own drawing); closed by "閉じる".

#include "platform/widgets/ExplanationWindow.h"

#include <QStringList>

#include <filesystem>

namespace tarvek::cad::slope {

inline constexpr const char* kCom106KaisetuCaption = "控除延長の解説";
inline constexpr const char* kCom106KaisetuPicture = "KaisetuKoujo.png";

// The four lines, in order.
QStringList Com106KaisetuLines();

class CCom106_Kaisetu final : public widgets::ExplanationWindow {
    Q_OBJECT
public:
    // The figure is read from `folder`; a missing figure leaves its place
    // out, as in the program's other explanations.
    explicit CCom106_Kaisetu(const std::filesystem::path& folder, QWidget* parent = nullptr);
    // From the CAD program's explanations folder.
    explicit CCom106_Kaisetu(QWidget* parent = nullptr);

    // Null when the figure could not be read.
    QLabel* Figure() const { return figure_; }

private:
    QLabel* figure_ = nullptr;
};

} // namespace tarvek::cad::slope
