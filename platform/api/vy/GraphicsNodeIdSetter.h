#pragma once

#include "kort/Graphics.h"

namespace vy
{

/// A scope in which a group is filled. At its end the children are numbered, so that references can tell them apart.
class VyIGraphicsNodeIdSetter
{
public:
    explicit VyIGraphicsNodeIdSetter(kort::IGraphicsNodeGroup& group) : m_group(group) {}
    VyIGraphicsNodeIdSetter(const VyIGraphicsNodeIdSetter&) = delete;
    ~VyIGraphicsNodeIdSetter()
    {
        for (int i = 0; i < m_group.GetChildCount(); ++i)
            m_group.GetChild(i)->SetId(i);
    }

private:
    kort::IGraphicsNodeGroup& m_group;
};

} // namespace vy
