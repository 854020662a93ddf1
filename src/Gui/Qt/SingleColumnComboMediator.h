#ifndef TALLYPORT_GUI_QT_SINGLECOLUMNCOMBOMEDIATOR_H
#define TALLYPORT_GUI_QT_SINGLECOLUMNCOMBOMEDIATOR_H

// A drop-down list of texts that each carry an integer tag.

#include <QObject>
#include <QString>

class QComboBox;

namespace Gui {

class SingleColumnComboMediator : public QObject {
    Q_OBJECT
public:
    explicit SingleColumnComboMediator(QComboBox* combo);

    void beginUpdate();
    void endUpdate();
    void addItem(const QString& text, int tag);
    int count() const;
    // An index below -1 or past the items selects the first item.
    void setIndex(int index);
    // Selects the first item with the tag, else the fallback index.
    void selectTag(int tag, int fallbackIndex);
    // The selected item's tag, -1 when nothing is selected.
    int selectedTag() const;

private:
    QComboBox* combo_;
};

} // namespace Gui

#endif
