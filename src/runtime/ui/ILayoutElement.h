// Sizes a component offers to layout groups and size fitters, per axis (0 = width,
// 1 = height). A negative value means the component has no opinion on that size.
#pragma once

namespace rt {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int /*axis*/) { return -1; }
    virtual float PreferredSize(int /*axis*/) { return -1; }
    virtual float FlexibleSize(int /*axis*/) { return -1; }
    // Among components of one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace rt
