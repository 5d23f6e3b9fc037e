// A layout that places its items left to right and wraps them onto further
// rows when the width runs out, like a toolbar that grows downwards. Hidden
// widgets take no room, so a hidden button leaves no gap. Its height depends
// on its width (heightForWidth), which lets the parent layout grow it.
#pragma once

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
  public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

  private:
    // Lays the items out in rect (or only measures when apply is false) and
    // returns the height used, margins included.
    int Arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> Items;
};
