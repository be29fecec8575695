// The group box: a captioned frame around other controls.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace platform {

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

protected:
    // An etched frame with the caption set into its top edge, whatever the
    // widget style draws (the children's positions count from the box's own
    // top-left corner either way).
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
