"""Picture ids of the interface that nothing shows, each under the related picture that it points at."""

RELATED = {
    "bet_zhongjiang_guang": ("bet_zhongjiang_guang2",),
    "btn_whtch_video": ("ui_whtch_video",),
    "parts/card": ("ui_frame_04", "ui_frame_05", "ui_frame_05_1"),
    "parts/counter": ("ui_checkpoint_frame", "ui_frame_07"),
    "parts/plaque": ("play_ui_frame_11",),
    "parts/popup": ("ui_frame_01", *(f"ui_frame_01_{part}" for part in range(1, 7))),
    "parts/ribbon": ("win_hengfu1", "win_hengfu2"),
    "parts/rosette": ("btn_discount_time",),
    "parts/tray": ("play_ui", "play_ui_frame_12", "ui_frame_02"),
    "parts/trough": ("ui_line", "ui_shop_line"),
    "parts/well": ("ui_frame_03", "ui_frame_06"),
    "play_out_of_move_add": ("ui_5",),
    "play_ui_prop_01": ("play_ui_prop_05", "ui_prop_06"),
    "play_ui_prop_02": ("play_ui_prop_07", "ui_prop_08"),
    "play_ui_prop_03": ("play_ui_prop_08",),
    "play_ui_prop_04": ("play_ui_prop_09", *(f"ui_row_column_{part:02}" for part in range(1, 5))),
    "ui_button_01": ("ui_button_01_2", "ui_cover_play"),
    "ui_button_02": ("ui_button_02_1", "ui_button_02_2"),
    "ui_button_03": tuple(f"ui_button_{number:02}" for number in range(8, 12)),
    "ui_checkpoint_shop": ("shop_unused", "ui_checkpoint_shop4"),
    "ui_novice_hand": ("ui_novice_guidance_arrow",),
    "ui_paly": ("ui_next", "ui_resume"),
    "ui_shop_bv_02": ("ui_shop_bv_00",),
    "ui_shop_bv_06": ("ui_shop_bv_07",),
    "win_star_01": ("win_star_03", "win_tarvel_02"),
}


def declare(catalog):
    for related, names in RELATED.items():
        for name in names:
            catalog.alias(name, related)
