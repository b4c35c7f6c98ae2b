{ faces: ['fonts/Quicksand-Medium.ttf', 'fonts/NotoSansCJK-Bold.ttc'] }
