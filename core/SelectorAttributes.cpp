/*
 * Enters the selector declarations in the type registry, giving each its dotted name and its
 * direct base. The order runs from the roots down, so a base is entered before the types that name
 * it. The Base links repeat the C++ inheritance of the header by hand, so a class that changes its
 * parent there needs the same change here.
 */
#include "core/SelectorAttributes.h"

namespace Orvandel {

void RegisterSelectorAttributes() {
  TypeRegistry::Register<Attribute>("System.Attribute").Abstract();
  TypeRegistry::Register<SelectorAttribute>("Orvandel.SelectorAttribute").Base<Attribute>().Abstract();
  // Abstract here is a mark in the registry, not a C++ property: the class implements Elements and
  // could be constructed. The same holds for the lazy list type below.
  TypeRegistry::Register<EmptySelectorAttribute>("Orvandel.EmptySelectorAttribute").Base<SelectorAttribute>().Abstract();
  TypeRegistry::Register<LazyListSelectorAttribute>("Orvandel.LazyListSelectorAttribute")
      .Base<SelectorAttribute>()
      .Abstract();
  // Hangs directly under the selector root because its list is one static shared by all uses,
  // neither new on each read nor made per attribute.
  TypeRegistry::Register<StateSelectorAttribute>("Orvandel.StateSelectorAttribute").Base<SelectorAttribute>();
  TypeRegistry::Register<SubStateSelectorAttribute>("Orvandel.SubStateSelectorAttribute")
      .Base<LazyListSelectorAttribute>();
  TypeRegistry::Register<Config::ConfigValueSelectorAttribute>("Orvandel.Config.ConfigValueSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Config::ConfigNestedValueSelectorAttribute>(
      "Orvandel.Config.ConfigNestedValueSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Config::ConfigsMultipleValueSelectorAttribute>(
      "Orvandel.Config.ConfigsMultipleValueSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Store::CurrencySelectorAttribute>("Orvandel.Store.CurrencySelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Store::StoreItemSelectorAttribute>("Orvandel.Store.StoreItemSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Advertisements::BannerSelectorAttribute>("Orvandel.Advertisements.BannerSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Advertisements::InterstitialSelectorAttribute>(
      "Orvandel.Advertisements.InterstitialSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Advertisements::VideoSelectorAttribute>("Orvandel.Advertisements.VideoSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Data::DataContainerSelectorAttribute>("Orvandel.Data.DataContainerSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Data::DataContainerUniqueDataIdentifierSelectorAttribute>(
      "Orvandel.Data.DataContainerUniqueDataIdentifierSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  // Two steps below the empty selector: it also inherits InsertElements from the identifier
  // selector, so that type has to stay its base.
  TypeRegistry::Register<Data::PropertySelectorAttribute>("Orvandel.Data.PropertySelectorAttribute")
      .Base<Data::DataContainerUniqueDataIdentifierSelectorAttribute>();
  TypeRegistry::Register<Localization::LanguageSelectorAttribute>("Orvandel.Localization.LanguageSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Localization::LocalizedStringIdentifierSelectorAttribute>(
      "Orvandel.Localization.LocalizedStringIdentifierSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  TypeRegistry::Register<Localization::LocaleSelectorAttribute>("Orvandel.Localization.LocaleSelectorAttribute")
      .Base<EmptySelectorAttribute>();
  // A configuration value selector with its path and field name fixed by the constructor, hence
  // this base and not the empty one.
  TypeRegistry::Register<Assets::AssetsResourceSelectorAttribute>("Orvandel.Assets.AssetsResourceSelectorAttribute")
      .Base<Config::ConfigValueSelectorAttribute>();
  TypeRegistry::Register<Assets::AssetsResourceVariantSelectorAttribute>(
      "Orvandel.Assets.AssetsResourceVariantSelectorAttribute")
      .Base<LazyListSelectorAttribute>();
}

}  // namespace Orvandel
