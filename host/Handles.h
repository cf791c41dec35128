#pragma once
// Opaque handles the host gives out. The plug-in never looks inside them; the
// host resolves each one through its own tables, so a handle to something that
// no longer exists is reported as an error, never followed.

namespace ai {

using PluginRef = struct PluginOpaque*;
using ArtHandle = struct ArtOpaque*;
using LayerHandle = struct LayerOpaque*;
using HitRef = struct HitOpaque*;
using TextRangeRef = struct TextRangeOpaque*;
using FontKey = struct FontOpaque*;
using ToolHandle = struct ToolOpaque*;
using MenuItemHandle = struct MenuItemOpaque*;
using MenuGroup = struct MenuGroupOpaque*;
using NotifierHandle = struct NotifierOpaque*;
using AnnotatorHandle = struct AnnotatorOpaque*;
using AnnotatorDrawer = struct AnnotatorDrawerOpaque*;
using DocumentView = struct DocumentViewOpaque*; // null means the current view
using PanelRef = struct PanelOpaque*;
using FlyoutMenuRef = struct FlyoutMenuOpaque*;
using UIResourceRef = struct UIResourceOpaque*;
using DataFilterRef = struct DataFilterOpaque*;

} // namespace ai
