/*
 * Wraps a QComboBox so callers select and read items by an integer tag kept as each item's data,
 * not by position. The mediator is the combo's child, so it is deleted with the combo. beginUpdate
 * and endUpdate turn repaints off around a batch of addItem calls.
 */
#include "Gui/Qt/SingleColumnComboMediator.h"

#include "Gui/ComboSelection.h"

#include <QComboBox>
#include <vector>

namespace Gui {

SingleColumnComboMediator::SingleColumnComboMediator(QComboBox* combo)
    : QObject(combo), combo_(combo) {}

void SingleColumnComboMediator::beginUpdate() {
    combo_->setUpdatesEnabled(false);
}

void SingleColumnComboMediator::endUpdate() {
    combo_->setUpdatesEnabled(true);
}

void SingleColumnComboMediator::addItem(const QString& text, int tag) {
    combo_->addItem(text, tag);
}

int SingleColumnComboMediator::count() const {
    return combo_->count();
}

void SingleColumnComboMediator::setIndex(int index) {
    combo_->setCurrentIndex(validComboIndex(index, count()));
}

// Tags are gathered in item order, so position i in the vector is item i of the combo.
// comboIndexOfTag can then return an index the combo accepts.
void SingleColumnComboMediator::selectTag(int tag, int fallbackIndex) {
    std::vector<int> tags;
    for (int i = 0; i < count(); ++i)
        tags.push_back(combo_->itemData(i).toInt());
    combo_->setCurrentIndex(comboIndexOfTag(tags, tag, fallbackIndex));
}

int SingleColumnComboMediator::selectedTag() const {
    const int index = combo_->currentIndex();
    // An empty combo reports -1 as its current index. That case, and any index out of range,
    // yields -1 instead of reading item data.
    if (index < 0 || index >= count())
        return -1;
    return combo_->itemData(index).toInt();
}

} // namespace Gui
