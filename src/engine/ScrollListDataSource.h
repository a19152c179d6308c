#pragma once
// What a ScrollList asks of its owner: how many cells, how long each is along the scroll axis,
// and a bound view for a cell. GetCellView should take a recycled view from the list first:
//   auto& card = list.DequeueOrCreate<CardCell>("card");  card.Bind(index);  return card;
namespace hm {

class ScrollList;
class View;

class ScrollListDataSource {
public:
    virtual ~ScrollListDataSource() = default;
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    virtual float GetCellSize(ScrollList& list, int dataIndex) = 0;
    virtual View& GetCellView(ScrollList& list, int dataIndex) = 0;
};

}  // namespace hm
